#pragma once

#include <string>
#include <vector>

namespace koz::bench {

// The figures of one run: a table for people, then one JSON line for scripts.
class Report {
public:
    // `key` names the figure in both and ends in its unit, as in "decision_us".
    void Add(std::string key, double value, std::string meaning);
    // A yes or no, as true or false in the JSON line.
    void AddFlag(std::string key, bool value, std::string meaning);
    void Print() const;

private:
    struct Figure {
        std::string key;
        double value;
        std::string meaning;
        bool is_flag = false;
    };

    std::vector<Figure> figures_;
};

}  // namespace koz::bench
