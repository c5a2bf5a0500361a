#pragma once

#include <cstdint>
#include <vector>

namespace koz {

class GameControllerOnline;

// Minus a tenth of the size of the balance: the base of the larger penalties.
constexpr std::int64_t GetDownRatio(std::int64_t balance) {
    return balance < 0 ? balance / 10 : -(balance / 10);
}

// Remembers the local player's high bids of this match. Failing two in a row makes the next one cost coins,
// and a recent one makes leaving dearer.
class HighBids {
public:
    explicit HighBids(GameControllerOnline& table) : table_(table) {}

    // Warns of a high bid or charges for it, and answers the bid to publish: a pass after a charge.
    int Judge(int bid);
    // Forgives the finished hand's high bid if it came close.
    void Excuse();
    void Forget() { records_.clear(); }

    // The highest bid of the match while a recent one is not excused; otherwise 0.
    int GetHasBigThinkC() const;

private:
    struct Record {
        int bid = 0;
        int hand = 0;
        bool excused = false;
    };

    Record* Find(int hand);
    bool Failed(int hand);
    void Charge();

    GameControllerOnline& table_;
    std::vector<Record> records_;  // Oldest first.
};

}  // namespace koz
