#pragma once

#include <bitset>
#include <string>

#include "core/card_set.h"
#include "core/records.h"
#include "core/seats.h"

namespace koz {

// Who moves a seat's cards.
enum class SeatKind { Player, Robot };

using SeatKinds = std::array<SeatKind, kMaxSeats>;

// When robots have held an ace back in this hand. They do so once for each leader, seat and led suit.
class DuckMemory {
public:
    bool Has(int leader, int seat, int led_suit) const { return ducks_.test(Key(leader, seat, led_suit)); }
    void Add(int leader, int seat, int led_suit) { ducks_.set(Key(leader, seat, led_suit)); }
    std::string ToText() const { return ducks_.to_string(); }

    bool operator==(const DuckMemory&) const = default;

private:
    static std::size_t Key(int leader, int seat, int led_suit) {
        return (leader * kMaxSeats + seat) * kSuits.size() + (led_suit - 1);
    }

    std::bitset<kSuits.size() * kMaxSeats * kMaxSeats> ducks_;
};

// What a table remembers of the current hand and match. Arrays are indexed by seat.
struct CardMemory {
    Cards ThrowCardList;  // this hand's cards in play order
    SeatKinds UserTypeList{};
    SeatKinds UserTypeListReal{};                     // online: as seated
    std::array<bool, kMaxSeats> UserIsActivtyList{};  // online: true while the player is disconnected
    std::array<SuitSet, kMaxSeats> UserCrossList{};   // suits the seat has ruffed; forgotten when it discards
    std::array<SuitSet, kMaxSeats> UserNoCardType{};  // suits the seat has failed to follow
    DuckMemory UserYawnList;
    ScoreRows MyScoreTable;
    std::vector<int> WinnerList;  // the seat that won each trick
    Cards LastGameThrowCardList;  // the previous hand's cards, until play of this one begins
    QStringList BlockUserList;    // online: accounts whose chat is hidden
    QStringList ReportUserList;   // online: accounts already reported

    // One empty score row for each seat.
    void NewMatch(int seat_count);
    // Forgets the played cards and what they showed. The trick winners stay for the history view.
    void NewHand();
    // Bidding is over: the history view turns from the previous hand to this one.
    void BeginPlay();

    // The cards for the history view.
    const Cards& GetLastGameThrowCardList() const;
};

}  // namespace koz
