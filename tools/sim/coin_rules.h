#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

#include "session/room_kinds.h"
#include "session/room_schema.h"

// What a match costs and pays, written out from the rules of the game as the simulator's own tables, so that
// the game is held against them rather than against itself.
namespace koz::sim::coin_rules {

inline constexpr qint64 kRandomPrize = 1600;  // A room without a prize of its own.
inline constexpr qint64 kRandomFee = 500;
inline constexpr qint64 kLeastPartnerAward = 200;
inline constexpr qint64 kHighBidPenalty = 10'000;
// The cheapest way out of a match is taken from the phone's balance alone: no entry, no stored change.
inline constexpr qint64 kPhoneOnlyLeave = 500;

inline const QString kAward = "GameWinnerSt";
inline const QString kFee = "RemoveBegin";
inline const QString kLeavePenalty = "BigEscape";
inline const QString kHighBid = "MultiBigThink";

// The place whose share of the prize a final place wins. Rooms that fewer fees pay for move their
// runners-up one row down; 0 wins nothing.
enum class AwardColumn { Plain, CustomThreeSeats, CustomPartners };
inline constexpr std::array<std::array<int, 4>, 3> kPaidAs{{
    {1, 2, 3, 4},  // every random room, and custom rooms of the auction and of spades
    {1, 3, 4, 0},  // custom rooms of three seats
    {1, 3, 3, 4},  // custom rooms of partners
}};
inline constexpr std::array<qint64, 5> kShareDivisor{0, 1, 4, 8, 16};  // By the place paid as.

inline qint64 Award(RoomKind kind, int place, qint64 prize) {
    AwardColumn column = AwardColumn::Plain;
    if (kind.custom && kind.variant == Variant::ThreeSeats) column = AwardColumn::CustomThreeSeats;
    if (kind.custom && kind.variant == Variant::Partners) column = AwardColumn::CustomPartners;
    const int paid_as = place >= 1 && place <= 4 ? kPaidAs[static_cast<int>(column)][place - 1] : 0;
    const qint64 award = paid_as == 0 ? 0 : prize / kShareDivisor[paid_as];
    return award == 0 && kind.variant == Variant::Partners ? kLeastPartnerAward : award;
}

// What a room plays for: its own prize, or that of a room without one.
inline qint64 PrizeOf(const Room& room) {
    const QJsonValue prize = room.properties.value(room_key::Award);
    return prize.isDouble() ? static_cast<qint64>(prize.toDouble()) : kRandomPrize;
}

// 31.25 % of the prize.
inline qint64 CustomFee(qint64 prize) { return prize * 5 / 16; }

// Minus a tenth of the size of the balance.
inline qint64 PenaltyBase(qint64 balance) { return -std::abs(balance / 10); }

// The prices of leaving a match early, dearest first, that the prompt may name.
inline std::array<qint64, 4> LeavePenalties(qint64 balance) {
    const qint64 base = PenaltyBase(balance);
    return {base - 20'000, base - 10'000, base - 2'000, -kPhoneOnlyLeave};
}
inline const std::array<QString, 4> kLeaveTierNames{"13", "10", "hopping", "500"};
// After a recent high bid that was not forgiven, leaving costs the dearest price for the highest bid of all
// and the next for a bid from 10 up. Otherwise it costs the third to one who hops from room to room, and the
// cheapest to anybody else.
inline constexpr int kDearestLeaveBid = 13;
inline constexpr int kDearLeaveBid = 10;
inline int LeaveTierAfter(int recent_high_bid, bool hopping) {
    if (recent_high_bid == kDearestLeaveBid) return 0;
    if (recent_high_bid >= kDearLeaveBid) return 1;
    return hopping ? 2 : 3;
}

// Whoever sits down in a full room among at least two players who are rich by its own balance, and then
// leaves before a hand is over, hops from room to room. At the second such room in a row the next search
// for a room warns it; from the third, leaving a room that lacks at most one player costs the hopper's price
// until the next countdown. A finished hand ends the row, and so does a leave from an emptier room once the
// warning is due.
struct RichFrom {
    qint64 own_up_to;
    double coins;
};
inline constexpr std::array<RichFrom, 3> kRichFrom{{
    {10'000, 0},
    {50'000, 20'000},
    {std::numeric_limits<qint64>::max(), 100'000},
}};
inline bool LooksRich(double coins, qint64 own) {
    const RichFrom mark =
        *std::ranges::find_if(kRichFrom, [own](const RichFrom& row) { return own <= row.own_up_to; });
    return coins >= mark.coins || coins > static_cast<double>(own / 2);
}
inline constexpr int kRichPlayersInARichRoom = 2;
inline constexpr int kRichRoomsToWarning = 2;
inline constexpr int kRichRoomsToHoppersPrice = 3;
inline constexpr int kFreeSeatsOfAHoppersRoom = 1;  // At most.
inline constexpr int kHandsRemembered = 3;          // A high bid older than this many hands is past.

inline qint64 HighBidPenalty(qint64 balance) { return kHighBidPenalty - PenaltyBase(balance); }

// A bid from `noted` up is remembered as high for the rest of the match; after two such bids in a row that
// fell short, a bid from `fined` up costs the fine and becomes a pass. Spades remembers none.
struct HighBidFloors {
    Variant variant;
    int noted;
    int fined;
};
inline constexpr int kNeverNoted = 99;
inline constexpr std::array<HighBidFloors, 4> kHighBidFloors{{
    {Variant::Spades, kNeverNoted, 9},
    {Variant::Partners, 10, 9},
    {Variant::ThreeSeats, 13, 13},
    {Variant::Auction, 8, 9},
}};
inline constexpr int kFailedHighBidsFined = 2;  // In the hands just before.
inline constexpr int kTricksForgiven = 3;       // A high bid that came this close is no failure.
inline constexpr int kPeopleForAFine = 2;       // Robots do not count.

inline HighBidFloors HighBidFloorsOf(Variant variant) {
    return *std::ranges::find(kHighBidFloors, variant, &HighBidFloors::variant);
}

// How the score log writes a room's name.
inline QString LoggedRoom(QString room) {
    for (const QChar dropped : {'.', '+', '-', '$', ' '}) room.remove(dropped);
    return room;
}

}  // namespace koz::sim::coin_rules
