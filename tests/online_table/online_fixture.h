#pragma once

#include "harness/party.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/table_snapshot.h"
#include "session/my_server.h"
#include "support/expect.h"
#include "table/hand_layout.h"

namespace koz {

inline void PrintTo(const TableSnapshot& table, std::ostream* out) { *out << table.ToText().toStdString(); }

// Guests at one online table. The first sits in seat 0, the second in seat 1, and so on.
class OnlineTable : public testing::Test {
protected:
    // Up to the first bid, which nobody has made yet.
    Outcome Deal(Variant variant, int people, bool custom = false) {
        if (const Outcome seated = party_.Seat({variant, custom}, people); !seated) return seated;
        const Outcome dealt = party_.RunUntil([&] { return Everybody(&MatchTable::InitilazeStartNewGame); });
        SetPlaying(false);
        return dealt ? party_.RunUntil([&] { return Clock(0).Ready; }) : dealt;
    }

    GameControllerOnline& Table(int seat) { return *party_[seat].Table(); }
    InRoomRoundTimer& Clock(int seat) { return *Table(seat).MyRoundTimer; }
    Player& Phone(int seat) { return party_[seat].Phone; }
    TableSnapshot Seen(int seat = 0) { return SnapshotOf(Table(seat)); }
    const Properties& RoomKeys() { return party_[0].Session()->CurrentRoom().properties; }
    TableCard& CardAt(int seat, const MyCard& card) { return *Table(seat).UserCard->CardOf(card); }
    QString Counter(int seat, int position) {
        return Phone(seat).Text(QString("UserScore%1T").arg(position + 1));
    }

    bool Everybody(bool MatchTable::*flag) {
        return std::ranges::all_of(party_.Players(),
                                   [&](const OnlinePlayer& each) { return each.Table()->*flag; });
    }
    void SetPlaying(bool plays) {
        for (OnlinePlayer& player : party_.Players()) player.Plays = plays;
    }
    // Long enough for a step to reach everybody and for the cards to come to rest.
    void Settle() { party_.Run(1.25); }

    // Taps the buttons, each at its seat.
    Outcome Tap(const std::vector<std::pair<int, QString>>& taps) {
        for (const auto& [seat, button] : taps) {
            if (!party_.RunUntil([&] { return party_[seat].HasTurn() && Phone(seat).Shown(button); }, 10))
                return {button + " was not offered at seat " + QString::number(seat)};
            if (const Outcome tapped = Phone(seat).Tap(button); !tapped) return tapped;
            party_.Run(Party::kGlance);
        }
        return {};
    }
    Outcome Bid(const std::vector<std::pair<int, int>>& bids) {
        for (const auto& [seat, bid] : bids) {
            const QString button = "ButtonPanel/" + (bid == 0 ? "Pas" : QString::number(bid));
            if (const Outcome tapped = Tap({{seat, button}}); !tapped) return tapped;
        }
        return {};
    }

    // Two hands into a match of one hand, which goes on while nobody leads.
    Outcome PlayTwoHandsOfATiedMatch() {
        if (const Outcome dealt = Deal(Variant::Auction, 1); !dealt) return dealt;
        Table(0).GameCountsOnlineIhale = 1;
        for (ScoreTable& row : Table(0).MyCardMemory.MyScoreTable) row.AddValue(-100);
        SetPlaying(true);
        return party_.RunUntil([&] { return Table(0).HandsScored() == 2 && Table(0).IsBeginGame; }, 300);
    }

    // The others play, until the clock runs for this seat; then nobody does.
    Outcome PlayUpTo(int seat) {
        for (int each = 0; each < std::ssize(party_.Players()); ++each) party_[each].Plays = each != seat;
        const Outcome reached = party_.RunUntil([&] { return Clock(seat).RunsFor(seat); });
        SetPlaying(false);
        return reached;
    }

    // How long, since the turn began, the table waits for its next step.
    double SecondsOfTurn() {
        const double start = Clock(0).StartTime;
        Phone(0).WaitUntil([&] { return Clock(0).StartTime != start; }, 30, Party::kFrame);
        return Clock(0).StartTime - start;
    }

    Party party_;
};

}  // namespace koz
