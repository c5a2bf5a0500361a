/*
 * Fills the history view with a row for each trick, cut from the flat list of thrown cards in
 * steps of the seat count. The first card of a trick gets the leader tint, and a full trick with a
 * recorded winner gets the winner tint.
 */
#include "table/menu/trick_history.h"

#include <span>

#include "engine/engine.h"

namespace koz {
namespace {

constexpr QColor kLeaderTint(255, 247, 137);
constexpr QColor kWinnerTint(126, 255, 137);
constexpr std::array kPlaces{"BottomBack", "RightBack", "TopBack", "LeftBack"};

// The last seat sits on the left, also at a table of three.
Object& PlaceOf(Object& row, int seat, int seats) {
    return row.Get(seat == seats - 1 ? kPlaces.back() : kPlaces.at(seat));
}

Object& AddRow(Object& rows, int number, int seats) {
    Object& row = rows.GetEngine().Instantiate("menu/HistoryPanel.qml", &rows, {{"seats", seats}});
    row.Get("HistoryCount").SetText(QString::number(number) + ". El");
    return row;
}

void AddTrick(Object& rows, const PlayedTricks& tricks, int trick, std::span<const MyCard> cards) {
    Object& row = AddRow(rows, trick + 1, tricks.seats);
    for (const MyCard& card : cards) {
        Object& place = PlaceOf(row, card.UserId - 1, tricks.seats);
        place.SetSprite(tricks.faces[card.IMG]);
        place.Show();
        if (&card == &cards.front()) place.SetColor(kLeaderTint);
    }
    const std::vector<int>& winners = tricks.memory.WinnerList;
    // An open trick has no winner to mark. This runs after the leader tint, so a leader who also
    // wins ends up in the winner tint. WinnerList counts seats from 0, UserId from 1.
    if (std::ssize(cards) == tricks.seats && trick < std::ssize(winners))
        PlaceOf(row, winners[trick], tricks.seats).SetColor(kWinnerTint);
}

}  // namespace

void FillTrickHistory(Object& view, const PlayedTricks& tricks) {
    Object& rows = view.Get("ContentHistory");
    rows.DestroyChildren();
    view.Get("HistoryTrump").SetSprite(tricks.trump);

    const std::span<const MyCard> cards = tricks.memory.GetLastGameThrowCardList();
    const int count = int(cards.size());
    if (count == 0) AddRow(rows, 0, tricks.seats);
    // With 4 seats and 10 cards in play this is 10 / 4 - 1 = 1, so rows 2 and 3 appear. With 3
    // cards it would be -1, which max lifts to 0.
    const int first_trick = tricks.play_under_way ? std::max(0, count / tricks.seats - 1) : 0;
    for (int first = first_trick * tricks.seats; first < count; first += tricks.seats)
        AddTrick(rows, tricks, first / tricks.seats,
                 cards.subspan(first, std::min(tricks.seats, count - first)));
    view.Get("HistoryM").SetValue(1);
}

}  // namespace koz
