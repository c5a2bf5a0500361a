/*
 * Finds the marks of the seats once, at construction, and switches them as the room and the game
 * change. They are stored by screen position, so methods that take a `user` translate it through
 * the table's seat order, which must be known by then. Where a seat has two timer bars, the
 * visible one decides which gets the time.
 */
#include "online_table/seat_markers.h"

#include "engine/engine.h"
#include "online_table/game_controller_online.h"
#include "session/my_server.h"

namespace koz {

SeatMarkers::SeatMarkers(GameControllerOnline& table, const MyServer& server)
    : table_(table), server_(server) {
    CreateSitDownSlot(table);
}

void SeatMarkers::CreateSitDownSlot(GameControllerOnline& table) {
    for (int position = 0; position < server_.Kind->Seats(); ++position) {
        const Object& seat = table.Get("Seat" + QString::number(position + 1));
        const auto named = [&](const char* pattern) { return seat.Find(QString(pattern).arg(position + 1)); };
        seats_.push_back({named("Sit%1"), named("IsReady%1"), named("Connection%1"), named("User%1Time"),
                          named("SliderNew%1"), named("PassiveColorPanel%1")});
        // The button passes on the screen position, not the seat, as the order of seats may change
        // after this.
        seats_.back().sit_down->OnClick(&table, [&table, position] { table.SitDown(position); });
    }
}

std::vector<int> SeatMarkers::AvailableStayInRoom() {
    // Signing in gives everybody the seat key, and with it a seat without asking.
    const RoomPlayer& me = server_.Me();
    // Seats are offered just to a waiting player without a seat key.
    const bool picks_seat = !me.properties.contains(player_key::kSeat) && Is(me, Readiness::Waiting);
    std::vector<int> free_seats;
    // Goes by seat, so the answer is in ascending seat order whatever the screen shows: with seats
    // 2 and 4 free it is 2, 4.
    for (int user = 1; user <= std::ssize(seats_); ++user) {
        const RoomPlayer* player = FindSeated(server_.CurrentRoom(), user);
        const Marks& marks = seats_.at(table_.Seats.PositionOfUser(user));
        marks.sit_down->SetActive(!player && picks_seat);
        marks.ready->SetActive(player && Is(*player, Readiness::Ready));
        if (player) continue;
        // A lost connection belonged to whoever sat here, and must not stay on an empty seat.
        marks.connection->Hide();
        free_seats.push_back(user);
    }
    return free_seats;
}

void SeatMarkers::HideAllSitDownSlot() {
    for (const Marks& marks : seats_) marks.sit_down->Hide();
}

void SeatMarkers::HideAllReadyList() {
    for (const Marks& marks : seats_) marks.ready->Hide();
}

void SeatMarkers::ShowConnection(int position, bool lost) { seats_.at(position).connection->SetActive(lost); }

void SeatMarkers::ShowBlocked(int user, bool blocked) {
    const int position = table_.Seats.PositionOfUser(user);
    // Position 0 is left out because the local seat has no such panel.
    if (position > 0) seats_.at(position).blocked->SetActive(blocked);
}

void SeatMarkers::SetPlayerTime(int position, double fill) {
    const Marks& marks = seats_.at(position);
    const bool open = marks.partner_time && marks.partner_time->IsActive();
    (open ? marks.partner_time : marks.time)->SetValue(fill);
}

void SeatMarkers::ClearAllPlayerTime() {
    for (int position = 0; position < std::ssize(seats_); ++position) SetPlayerTime(position, 0);
}

void SeatMarkers::ShowPartnerTime(int position) {
    // Must come before the switch: `SetPlayerTime` reaches just the visible bar, so a bar that is
    // hidden below is left at 0 for its return.
    ClearAllPlayerTime();
    // Starts at 1, since the local seat has one bar and keeps it.
    for (int each = 1; each < std::ssize(seats_); ++each) {
        seats_[each].time->SetActive(each != position);
        seats_[each].partner_time->SetActive(each == position);
    }
}

// No position equals `kNoSeat`, so the ordinary bars return and the partner bars go.
void SeatMarkers::ReCreatePartnerTime() { ShowPartnerTime(kNoSeat); }

}  // namespace koz
