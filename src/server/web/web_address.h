#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace koz::server {

// The path and query of a request, decoded. A "+" stays a "+", because the game sends Base64 unescaped.
class WebAddress {
public:
    static std::optional<WebAddress> Parse(std::string_view target);

    // The segments that stand where `pattern` has a "*", or nothing when the path is another.
    std::optional<std::vector<std::string>> Match(std::string_view pattern) const;
    // Empty when missing.
    std::string Query(const std::string& key) const;

private:
    std::vector<std::string> segments_;
    std::map<std::string, std::string> query_;
};

// Nothing unless the whole text is a decimal integer.
std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace koz::server
