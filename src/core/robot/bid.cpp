#include "core/robot/bid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/robot/burial.h"

namespace koz {
namespace {

// What a suit is worth by its honours, and the length from which each card promises another trick.
struct SuitWorth {
    float base;
    int long_from;
};

constexpr std::array<SuitWorth, 16> kWorthByHonours{{
    {0.0F, 6},  // - - - -
    {0.1F, 6},  // - - - J
    {0.1F, 6},  // - - Q -
    {0.2F, 6},  // - - Q J
    {0.5F, 5},  // - K - -
    {0.7F, 5},  // - K - J
    {1.0F, 5},  // - K Q -
    {2.0F, 5},  // - K Q J
    {1.0F, 6},  // A - - -
    {1.0F, 5},  // A - - J
    {1.0F, 4},  // A - Q -
    {2.0F, 5},  // A - Q J
    {2.0F, 5},  // A K - -
    {2.0F, 3},  // A K - J
    {3.0F, 5},  // A K Q -
    {4.0F, 5},  // A K Q J
}};

// Just enough to prefer the longer of two suits with the same honours.
constexpr float kWorthOfACard = 0.001F;

float Strength(Holding holding) { return ThinkWinUser(holding, true); }

// The suit that ranks highest by `key`; the lower suit among equals.
int BestSuit(const CardSet& hand, auto key) {
    return std::ranges::max(kSuits, {}, [&](int type) { return key(hand[type]); });
}

// The strongest suit, unless it is short and another is long.
int ChooseTrump(const CardSet& hand) {
    const int strongest = BestSuit(hand, Strength);
    if (hand[strongest].Count() >= 5) return strongest;
    const int longest = BestSuit(hand, [](Holding held) { return std::pair(held.Count(), Strength(held)); });
    const bool fair_four = hand[longest].Count() == 4 && Strength(hand[longest]) > 0.5F;
    return hand[longest].Count() >= 5 || (fair_four && hand[strongest].Count() <= 3) ? longest : strongest;
}

std::array<int, 4> WeakestFirst(const CardSet& hand) {
    std::array order = kSuits;
    std::ranges::stable_sort(order, {},
                             [&](int type) { return std::pair(Strength(hand[type]), hand[type].Count()); });
    return order;
}

// The tricks expected from ruffing. `kept` is the hand after the burial.
float AddRuffs(float estimate, Variant variant, const CardSet& kept, int trump) {
    const int trumps = kept[trump].Count();
    if (trumps < 4) return variant == Variant::Spades && trumps > 0 ? estimate + 1 : estimate;
    for (const int type : kSuits) {
        if (kept[type].UpTo(kKing).Empty()) estimate += 1;  // a void or a bare ace
    }
    return estimate;
}

// With partners, long trumps turn a middling hand into the lowest bid that counts.
bool WorthOpening(const TableView& table, int seat, int tricks, int trumps, int highest_bid) {
    if (tricks < 4 || tricks > 7) return false;
    const int partner = GetMyPartnerId(seat);
    const bool rescues_partner =
        highest_bid <= 7 && table.first_bidder == partner && table.seats[partner].bid <= 3;
    return trumps >= 7 || (trumps >= 5 && rescues_partner);
}

// With three seats, the tricks hoped for from the four undealt cards; more when there is a bid to beat.
int ExchangeHope(int tricks, int highest_bid, int first_bidder) {
    if (tricks < 4) return 0;
    switch (tricks) {
        case 4: return highest_bid <= 6 && first_bidder == 0 ? 4 : 0;
        case 5: return highest_bid == 8 ? 4 : 3;
        case 6: return highest_bid == 8 ? 3 : 2;
        case 7: return highest_bid == 9 ? 3 : highest_bid == 8 ? 2 : 1;
        default: return highest_bid == 8 || highest_bid == 9 ? 2 : 1;
    }
}

float AdjustForVariant(float estimate, const TableView& table, int seat, int trumps, int highest_bid) {
    const VariantInfo& info = InfoOf(table.variant);
    const int tricks = static_cast<int>(estimate);
    if (table.variant == Variant::Partners && WorthOpening(table, seat, tricks, trumps, highest_bid)) {
        estimate = static_cast<float>(info.min_win + 1);
    } else if (table.variant == Variant::ThreeSeats) {
        estimate += static_cast<float>(ExchangeHope(tricks, highest_bid, table.first_bidder));
    }
    return std::min(estimate, static_cast<float>(info.hand_size));
}

// Where spades are trump nobody passes. Offline robots round their small estimates.
int SpadesBid(float estimate, bool online) {
    const bool rounds = !online && estimate < 5;
    return std::max(1, static_cast<int>(rounds ? std::nearbyint(estimate) : estimate));
}

}  // namespace

float ThinkWinUser(Holding holding, bool count_length) {
    const auto [base, long_from] = kWorthByHonours[holding.Honours()];
    const int length = holding.Count();
    const float estimate = static_cast<float>(length) * kWorthOfACard + base;
    return count_length && length >= long_from ? estimate + static_cast<float>(length - long_from + 1)
                                               : estimate;
}

RobotBid ChooseBid(const TableView& table, int seat, bool online) {
    const CardSet& hand = table.seats[seat].hand;
    RobotBid bid{.trump = table.variant == Variant::Spades ? suit::Spades : ChooseTrump(hand)};
    if (table.variant == Variant::ThreeSeats) bid.buried = WhatThrowCard(hand, WeakestFirst(hand), bid.trump);
    CardSet kept = hand;
    for (const MyCard& card : bid.buried) kept[card.Type].Remove(card.Value);

    float estimate = 0;
    for (const int type : kSuits) estimate += ThinkWinUser(hand[type], type == bid.trump);
    if (!IsFoundAKQ(hand, bid.trump)) estimate = AddRuffs(estimate, table.variant, kept, bid.trump);
    const int highest_bid = std::ranges::max(table.seats, {}, &SeatView::bid).bid;
    estimate = AdjustForVariant(estimate, table, seat, kept[bid.trump].Count(), highest_bid);

    if (table.variant == Variant::Spades) {
        bid.value = SpadesBid(estimate, online);
    } else {
        const int tricks = static_cast<int>(estimate);
        bid.passes = tricks <= std::max(InfoOf(table.variant).min_win, highest_bid);
        bid.value = bid.passes && online ? 0 : tricks;
    }
    return bid;
}

}  // namespace koz
