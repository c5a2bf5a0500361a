/*
 * Collects the state of a hand from the table, its rules, its memory and its round timer into one
 * value, and writes that value as text. `SnapshotOf` does the reading and `ToText` works on the
 * snapshot alone. Seats are listed by their number and not by screen position, so the order does
 * not depend on who sits at the bottom. Part of the data is stored by position, however, and has
 * to be translated for each seat.
 */
#include "online_table/table_snapshot.h"

#include "core/scoring.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "table/bid_range.h"

namespace koz {
namespace {

// An empty range gives an empty text, with no stray spaces.
template <class Range, class Show>
QString Joined(const Range& range, Show show) {
    QStringList texts;
    for (const auto& item : range) texts << show(item);
    return texts.join(' ');
}

// A missing suit leaves a dash in its place, so two texts can be compared column by column.
QString SuitsText(SuitSet suits) {
    QString text;
    for (const int suit : kSuits) text += suits.Has(suit) ? QString::number(suit) : "-";
    return text;
}

QString CardsText(const Cards& cards) {
    return Joined(cards, [](const MyCard& card) { return QString::number(card.IMG); });
}

// With partners, settling and scoring copy the winning bid to the partner's record, who has passed.
int BidOf(GameControllerOnline& table, int seat) {
    // The partner of the bid winner is reported as having passed, whatever their record says by
    // now; other seats show the bid they hold.
    const bool open_hand =
        table.Is(Variant::Partners) && table.MyRules.RealGameOwnerOnlineId == GetMyPartnerId(seat);
    return open_hand ? kPass : table.At(table.Seats.PositionOf(seat)).ThinkWin;
}

}  // namespace

QString TableSnapshot::ToText() const {
    // Each `arg` call fills the lowest marker still open, so the calls must keep the order of the
    // numbers.
    QString text = QString(
                       "to move %1, bid winner %2, trump %3, %4 in trick, played [%5], %6 hands a match, "
                       "next first bidder %7, ducks %8")
                       .arg(to_move)
                       .arg(bid_winner)
                       .arg(trump)
                       .arg(in_trick)
                       .arg(CardsText(played))
                       .arg(hands_per_match)
                       .arg(next_first_bidder)
                       .arg(QString::fromStdString(ducks.ToText()));
    for (const Seat& seat : seats) {
        const QString scores = Joined(seat.scores, [](int score) { return QString::number(score); });
        // Passing four texts in one `arg` call fills %3 to %6 together, so nothing inside one of
        // them can be taken for a marker.
        text += QString("\n  bid %1, tricks %2, scores [%3], hand [%4], void %5, crossed %6, %7%8%9")
                    .arg(seat.bid)
                    .arg(seat.tricks)
                    .arg(scores, CardsText(seat.hand), SuitsText(seat.voids), SuitsText(seat.crossed))
                    .arg(seat.kind == SeatKind::Robot ? "robot" : "player")
                    .arg(seat.disconnected ? ", disconnected" : "")
                    .arg(seat.king ? ", king" : "");
    }
    return text;
}

TableSnapshot SnapshotOf(GameControllerOnline& table) {
    // Before the table is ready the answer is a default snapshot without seats, and none of the
    // lists below is touched.
    if (!table.IsUserReady) return {};
    const CardMemory& memory = table.MyCardMemory;
    TableSnapshot snapshot{.to_move = table.MyRoundTimer->UserRealQueue,
                           .bid_winner = table.MyRules.RealGameOwnerOnlineId,
                           .trump = table.Statics.TrumpCard,
                           .played = memory.ThrowCardList,
                           .in_trick = table.MyRules.ThrowCard,
                           .ducks = memory.UserYawnList,
                           .hands_per_match = table.GameCountsOnlineIhale,
                           .next_first_bidder = table.Statics.SideUser};
    for (int seat = 0; seat < table.SeatCount(); ++seat) {
        const int position = table.Seats.PositionOf(seat);
        // With partners the score table has a row for each side, and players opposite each other
        // share it: with two sides, positions 1 and 3 both read row 1.
        const int row = table.Is(Variant::Partners) ? position % kSides : position;
        // Until play begins, the list of winners is still the last hand's.
        const auto tricks = snapshot.played.empty() ? 0 : std::ranges::count(memory.WinnerList, seat);
        // Hand, voids, crossed suits, kind and connection are stored by seat, while scores, king
        // and the bid record go by position; mixing them up would show another player's data.
        // Tricks are counted from the winners, so a list of 0, 2, 2 gives seat 2 two tricks.
        snapshot.seats.push_back({.hand = table.AllUsers.AllUser[seat].UserCardList,
                                  .bid = BidOf(table, seat),
                                  .tricks = static_cast<int>(tricks),
                                  .scores = memory.MyScoreTable[row].Value,
                                  .voids = memory.UserNoCardType.at(seat),
                                  .crossed = memory.UserCrossList.at(seat),
                                  .kind = memory.UserTypeList.at(seat),
                                  .disconnected = memory.UserIsActivtyList.at(seat),
                                  .king = table.At(position).IsKing});
    }
    return snapshot;
}

}  // namespace koz
