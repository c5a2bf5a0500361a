/*
 * Numbers the hands of a table and ties each high bid to its hand. Bid records or fines a bid
 * under the current number, and Note, called after each step, settles that bid and moves the
 * number on once the last card is played. Recent reads the result; a bid not yet settled counts as
 * failed.
 */
#include "sim/high_bid_reckoning.h"

#include <algorithm>

#include "core/seats.h"
#include "online_table/table_snapshot.h"
#include "sim/coin_rules.h"

namespace koz::sim {

using namespace coin_rules;

bool AllCardsPlayed(const TableSnapshot& table) {
    // Hands are empty before a deal too, so at least one card must have been played.
    return !table.played.empty() &&
           std::ranges::all_of(table.seats, [](const auto& other) { return other.hand.empty(); });
}

void HighBidReckoning::Forget() {
    // The hand number runs on, since only distances between hands matter, and played_ stays so
    // that a finished hand still in view is not counted twice.
    high_bids_.clear();
    forgiving_.reset();
}

// With partners the side's tricks count, and the partner's bid when the partner holds the contract.
void HighBidReckoning::Note(const TableSnapshot& table, int seat, Variant variant) {
    const bool played = AllCardsPlayed(table);
    if (!played) forgiving_.reset();
    // Passes only on the step where the hand becomes fully played; later steps with the same cards
    // in view return here.
    if (std::exchange(played_, played) || !played) return;
    const TableSnapshot::Seat& own = table.seats.at(seat);
    int contract = own.bid;
    int tricks = own.tricks;
    if (variant == Variant::Partners) {
        const TableSnapshot::Seat& partner = table.seats.at(GetMyPartnerId(seat));
        tricks += partner.tricks;
        if (table.bid_winner == GetMyPartnerId(seat)) contract = partner.bid;
    }
    if (HighBid* last = Find(hand_)) {
        // With a contract of 10, 7 tricks are close enough and 6 fail. A bid since changed to a
        // pass, 0, never fails.
        last->failed = last->bid != 0 && tricks < contract - kTricksForgiven;
        if (!last->failed) forgiving_ = hand_;
    }
    ++hand_;
}

HighBidReckoning::HighBid* HighBidReckoning::Find(int hand) {
    const auto found = std::ranges::find(high_bids_, hand, &HighBid::hand);
    return found == high_bids_.end() ? nullptr : &*found;
}

bool HighBidReckoning::Failed(int hand) {
    const HighBid* high_bid = Find(hand);
    return high_bid && high_bid->failed;
}

// A second bid in the same hand only changes what the first one was.
std::optional<qint64> HighBidReckoning::Bid(int bid, Variant variant, qint64 coins, int people) {
    if (HighBid* again = Find(hand_)) {
        again->bid = bid;
        return std::nullopt;
    }
    if (people < kPeopleForAFine) return std::nullopt;
    const HighBidFloors floors = HighBidFloorsOf(variant);
    bool fined = bid >= floors.fined;
    // Both hands just before must have failed. With partners, failed 10s in hands 4 and 5 make a 9
    // in hand 6 cost 10,500 at a balance of 5,000. A fined bid returns before it is remembered, so
    // it cannot count towards the next fine.
    for (int back = 1; back <= kFailedHighBidsFined; ++back) fined &= Failed(hand_ - back);
    if (fined) return HighBidPenalty(coins);
    if (bid >= floors.noted) high_bids_.push_back({hand_, bid});
    return std::nullopt;
}

int HighBidReckoning::Recent() const {
    const bool recent = std::ranges::any_of(high_bids_, [this](const HighBid& high_bid) {
        return high_bid.failed && hand_ - high_bid.hand < kHandsRemembered;
    });
    // The maximum runs over the whole match: a recent failed 10 brings back an older 13, even a
    // forgiven one.
    return recent ? std::ranges::max(high_bids_, {}, &HighBid::bid).bid : 0;
}

std::vector<int> HighBidReckoning::RecentAsTheTableMayHaveIt() const {
    std::vector<int> readings{Recent()};
    if (!forgiving_) return readings;
    HighBidReckoning unforgiven = *this;
    // forgiving_ is set only for a hand with a remembered bid, and Forget clears both, so Find has
    // an entry here. The change stays in the copy.
    unforgiven.Find(*forgiving_)->failed = true;
    readings.push_back(unforgiven.Recent());
    return readings;
}

QString HighBidReckoning::ToText() const {
    QStringList remembered;
    for (const HighBid& high_bid : high_bids_) {
        remembered << QString("%1 in hand %2%3")
                          .arg(high_bid.bid)
                          .arg(high_bid.hand)
                          .arg(high_bid.failed ? "" : " forgiven");
    }
    return QString("hand %1, high bids [%2]").arg(hand_).arg(remembered.join(", "));
}

}  // namespace koz::sim
