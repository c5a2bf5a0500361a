#include "session/seating.h"

#include "services/gateway.h"
#include "session/my_server.h"
#include "table/lobby_message.h"

namespace koz {
namespace {

constexpr int kLongestName = 11;
constexpr double kLookAgainSeconds = 1;

}  // namespace

QString ShortName(const QString& name) {
    return name.size() > kLongestName ? CutName(name, kLongestName - 1) + "." : name;
}

QString ShortSeatName(const QString& name) {
    const QString short_name = ShortName(name);
    const int kept = static_cast<int>(short_name.size()) - 2;
    return name.contains(' ') && kept > 0 ? CutName(short_name, kept) + "." : short_name;
}

void Seating::Listen() {
    server_.Rooms.OperationRefused.Listen(&server_,
                                          [this](const auto& response) { OnMyCustomResponse(response); });
}

// The claim holds only if the room is still at the step that this player saw, so that no seat is claimed
// once the countdown is over: whoever applies a deal, and whenever, finds the same claims in the room.
void Seating::SitDownRoom(int seat) {
    const RoomPlayer& me = server_.Me();
    if (server_.SeatOf(me) != kNoSeat) return;
    const Properties& room = server_.CurrentRoom().properties;
    server_.Rooms.SetRoomProperties(
        {{room_key::SeatHolder(seat), me.user_id},
         {room_key::SeatName(seat), ShortSeatName(me.nickname)},
         {room_key::SeatPhoto(seat), ReadText(me.properties, player_key::kPicture)}},
        {{room_key::SeatHolder(seat), QJsonValue::Null},
         {room_key::StepCode,
          room.contains(room_key::StepCode) ? room.value(room_key::StepCode) : QJsonValue::Null}});
}

void Seating::AutoSitDownSlot() {
    IsStartedSitDownSlot = true;
    const Room& room = server_.CurrentRoom();
    for (int seat = 1; seat <= server_.Kind->Seats(); ++seat) {
        // A late `ClearRoomStay` can empty the key of a player who has left, come back and sat down again.
        const bool is_free = !room.properties.contains(room_key::SeatHolder(seat)) && !FindSeated(room, seat);
        if (is_free) return SitDownRoom(seat);
    }
    if (server_.IsCustom()) return CleanUserStayNumberBug();
    server_.Match.HardCloseRoom();
    server_.Exit.LeaveRoom(lobby_message::NoFreeSeat);
}

void Seating::TestSitDown() {
    IsStartedSitDownSlot = true;
    SitDownRoom(1);
}

// A key that was found empty was not taken by another: that refusal is a seat freed twice, and a new search
// would only claim the seat on its way a second time.
void Seating::OnMyCustomResponse(const OperationResponse& response) {
    const bool lost_race = response.operation == OperationResponse::kSetProperties &&
                           response.code == OperationResponse::kRefused &&
                           response.message.contains("CAS update failed on server");
    if (!IsStartedSitDownSlot || !lost_race) return;
    if (response.message.contains("property '" + room_key::StepCode + "'")) return OnStepMovedOn();
    if (!response.message.contains("has value=''")) AutoSitDownSlot();
}

// The room went on to its next step while the claim was on its way.
void Seating::OnStepMovedOn() {
    const Step step = StepOf(server_.CurrentRoom().properties);
    if (step == Step::None || step == server_.Listener->OpenStep()) return AutoSitDownSlot();
    IsStartedSitDownSlot = false;
    server_.Exit.LeaveRoom(lobby_message::NoFreeSeat);
}

// Every seat's key is set although this player has none, so one of the keys is out of date.
void Seating::CleanUserStayNumberBug() {
    const Room& room = server_.CurrentRoom();
    const QString& own_id = server_.Me().user_id;
    for (int seat = 1; seat <= server_.Kind->Seats(); ++seat) {
        if (FindSeated(room, seat)) continue;
        const QString key = room_key::SeatHolder(seat);
        const RoomPlayer* holder = room.FindUser(ReadText(room.properties, key));
        if (holder && holder->user_id == own_id) return TakeSeat(seat);
        // Another player without a seat is about to confirm this one.
        if (holder && server_.SeatOf(*holder) == kNoSeat) continue;
        server_.Rooms.SetRoomProperties(
            {{key, own_id}, {room_key::SeatPhoto(seat), server_.Gateway.Google.MyGoogleImage}},
            {{key, room.properties.value(key)}});
        // The others may free the seat first. Its refusal then names an empty key, which sends no search.
        return LookAgain([this, key] { return !server_.CurrentRoom().properties.contains(key); });
    }
    // Which key is out of date shows only once the others have confirmed their seats.
    LookAgain([] { return true; });
}

void Seating::LookAgain(std::function<bool()> is_due) {
    server_.Invoke(kLookAgainSeconds, [this, is_due = std::move(is_due)] {
        if (!IsStartedSitDownSlot || !server_.Rooms.InRoom() || server_.Exit.HasLeftRoom) return;
        if (is_due()) AutoSitDownSlot();
    });
}

void Seating::ConfirmSeat(const Properties& change) {
    for (int seat = 1; seat <= server_.Kind->Seats(); ++seat) {
        if (change.value(room_key::SeatHolder(seat)) == server_.Me().user_id) return TakeSeat(seat);
    }
}

// The expectation keeps a player from ever confirming two seats.
void Seating::TakeSeat(int seat) {
    IsStartedSitDownSlot = false;
    if (server_.SeatOf(server_.Me()) != kNoSeat) return;
    server_.Rooms.SetPlayerProperties(
        {{player_key::kSeat, seat}, {player_key::kReady, static_cast<int>(server_.Listener->OnSitting())}},
        {{player_key::kSeat, kNoSeat}});
}

// By the keys and not by the player's seat, which one who left right after claiming never had.
void Seating::ClearRoomStay(const RoomPlayer& player) {
    for (int seat = 1; seat <= kMaxSeats; ++seat) {
        const QString key = room_key::SeatHolder(seat);
        if (server_.CurrentRoom().properties.value(key) != player.user_id) continue;
        server_.Rooms.SetRoomProperties(
            {{key, QJsonValue::Null}, {room_key::SeatPhoto(seat), QJsonValue::Null}},
            {{key, player.user_id}});
    }
}

void Seating::ShowConnection(const RoomPlayer& player) {
    const int seat = SeatHeldBy(server_.CurrentRoom(), player, server_.Kind->Seats());
    if (seat != kNoSeat) server_.Table->ClearUserActivity(seat, player.inactive);
}

void Seating::CheckAllUsersStatus() {
    MatchTable& table = *server_.Table;
    for (int seat = 1; seat <= server_.Kind->Seats(); ++seat) {
        const RoomPlayer* player = HolderOf(server_.CurrentRoom(), seat);
        table.ClearUserActivity(seat, player && player->inactive);
        if (!player) table.ClearUserProfile(seat);
    }
    if (!table.IsUserReady) table.ShowWaitingSeats();
}

}  // namespace koz
