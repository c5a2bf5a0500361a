/*
 * Keeps one record for each hand with a high bid and uses the records to warn or charge. Judge
 * checks a bid and may add a record, Excuse marks it after scoring, and Forget empties the list
 * when a match closes. Hands are identified by CustomMyGameCount.
 */
#include "online_table/high_bids.h"

#include "core/coin_text.h"
#include "online_table/game_controller_online.h"
#include "session/my_server.h"
#include "table/bid_range.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr int kBasePenalty = 10'000;
constexpr int kTricksForgiven = 3;
constexpr int kHandsRemembered = 3;
constexpr int kPlayersToCount = 2;

// The lowest bids that are remembered, and that are charged after two failures.
struct HighBidRule {
    int noted_from;
    int charged_from;
};

constexpr HighBidRule RuleOf(Variant variant) {
    switch (variant) {
        // No Spades bid reaches this first limit, so none is recorded.
        case Variant::Spades: return {std::numeric_limits<int>::max(), 9};
        case Variant::Partners: return {10, 9};
        case Variant::ThreeSeats: return {13, 13};
        case Variant::Auction: break;
    }
    return {8, 9};
}

}  // namespace

HighBids::Record* HighBids::Find(int hand) {
    const auto found = std::ranges::find(records_, hand, &Record::hand);
    return found == records_.end() ? nullptr : &*found;
}

bool HighBids::Failed(int hand) {
    const Record* record = Find(hand);
    return record && !record->excused;
}

int HighBids::Judge(int bid) {
    const int hand = table_.CustomMyGameCount;
    // A further bid in a recorded hand only replaces the number, without a second warning or
    // charge.
    if (Record* record = Find(hand)) return record->bid = bid;

    const MyServer& server = *table_.CMyServer;
    if (!server.Rooms.InRoom() || server.CurrentRoom().PlayerCount() < kPlayersToCount) return bid;
    const HighBidRule rule = RuleOf(table_.MyRules.GameType);
    // In Auction, a 9 in hand 5 is charged if hands 3 and 4 both failed. Hand 5 then gets no
    // record, which breaks the run.
    if (bid >= rule.charged_from && Failed(hand - 1) && Failed(hand - 2)) {
        Charge();
        return kPass;
    }
    if (bid >= rule.noted_from) {
        records_.push_back({bid, hand});
        server.Modal->ErrorMessage("Yüksek ihale! Çıkış yaparsanız sistem sizi yasaklayabilir!");
    }
    return bid;
}

void HighBids::Charge() {
    // A balance of 50,000 or -50,000 gives 10,000 + 5,000 = 15,000.
    const std::int64_t penalty = kBasePenalty - GetDownRatio(table_.Statics.Coin);
    MyServer& server = *table_.CMyServer;
    server.Modal->ErrorMessage("2 El yüksek batma cezası " + FormatNumber(static_cast<double>(penalty), 0) +
                               " puan düşüldü!");
    server.Coins.SendPenaltyCustom(-penalty, "MultiBigThink");
    table_.Result.DownCoin(-penalty);
}

void HighBids::Excuse() {
    // HandEnd::End has already raised the count, so the finished hand is one below it.
    Record* record = Find(table_.CustomMyGameCount - 1);
    if (!record) return;
    const MyUserStr& own = table_.At(0);
    // After a bid of 10, seven tricks excuse the record and six do not.
    record->excused = record->bid == kPass || own.CurrentWin >= own.ThinkWin - kTricksForgiven;
}

int HighBids::GetHasBigThinkC() const {
    const bool recent = std::ranges::any_of(records_, [&](const Record& record) {
        // A bid from hand 4 counts as recent in hands 4, 5 and 6.
        return !record.excused && table_.CustomMyGameCount - record.hand < kHandsRemembered;
    });
    // The maximum covers the excused records too.
    return recent ? std::ranges::max(records_, {}, &Record::bid).bid : 0;
}

}  // namespace koz
