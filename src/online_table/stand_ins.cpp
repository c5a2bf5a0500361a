/*
 * Decides who plays for a seat when its player leaves or loses the connection. Two lists carry
 * this: `UserTypeList` tells who makes the moves, and `UserTypeListReal` who holds the seat. They
 * differ when a person on the contract side plays both hands. `ClearUserProfile` first tries to
 * pass the seat to its partner and gives it to a robot if that fails.
 */
#include "online_table/stand_ins.h"

#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/text_manager_online.h"
#include "online_table/ui_manager_online.h"
#include "session/my_server.h"

namespace koz {

// With partners and once the trump is known; otherwise nobody.
int StandIns::BidWinner() const {
    const bool settled = table_.Is(Variant::Partners) && table_.InitilazeUserTrump;
    return settled && table_.InitilazeStartNewGame ? table_.MyRules.RealGameOwnerOnlineId : kNoSeat;
}

void StandIns::JoinContractSide() {
    SeatKinds& kinds = table_.MyCardMemory.UserTypeList;
    const int winner = BidWinner();
    const int partner = GetMyPartnerId(winner);
    // One person is enough to make both hands a person's; two robots stay robots.
    if (kinds[winner] != kinds[partner]) kinds[winner] = kinds[partner] = SeatKind::Player;
}

// Answers whether a person plays on for the seat.
bool StandIns::PassToPartner(int seat) {
    const int winner = BidWinner();
    const int partner = GetMyPartnerId(seat);
    if (winner != seat && winner != partner) return false;
    // With the partner gone as well, nobody is left to play the side: the partner's seat turns to
    // a robot here, and the caller does the same for this one.
    if (!HolderOf(table_.CMyServer->CurrentRoom(), partner + 1)) {
        table_.MyCardMemory.UserTypeList[partner] = SeatKind::Robot;
        return false;
    }
    // If the open hand's holder left instead, the winner is already playing it and nothing needs
    // taking over.
    if (winner == seat && partner == table_.MySeat()) table_.Partner.TakeOver();
    return true;
}

void StandIns::ClearUserProfile(int seat) {
    // Before the hands exist there is nothing to pass on.
    if (table_.AllUsers.AllUser.empty()) return;
    CardMemory& memory = table_.MyCardMemory;
    if (!PassToPartner(seat)) {
        memory.UserTypeList[seat] = SeatKind::Robot;
        // A robot need not wait out the time of the player who left.
        table_.MyRoundTimer->ShortenTurn(seat);
    }
    // Set even when a partner plays on, so that the seat gets its robot name and icon.
    memory.UserTypeListReal[seat] = SeatKind::Robot;

    const int position = table_.Seats.PositionOf(seat);
    const QString& name = table_.At(position).Name = table_.AllUsers.MyUserNameList.GetUserName(position);
    table_.MyTextManagerOnl->SetCustomUserSplitText(position, name);
    ShowRobotIcons();
}

void StandIns::ClearUserActivity(int seat, bool disconnected) {
    const int position = table_.Seats.PositionOf(seat);
    if (position == kNoSeat) return;
    // As the room tells it, whatever this client has applied meanwhile, so that every client marks alike.
    table_.MyCardMemory.UserIsActivtyList[seat] = disconnected;
    table_.MyUIManagerOnline->ShowConnection(position, disconnected);
}

bool StandIns::IsAway(int seat) const {
    const int winner = BidWinner();
    // An open hand whose holder is disconnected does not count as away while a person holds the
    // winning seat. The winner's own seat gets no such exception.
    const bool played_by_winner =
        winner == GetMyPartnerId(seat) && table_.MyCardMemory.UserTypeListReal[winner] == SeatKind::Player;
    return table_.MyCardMemory.UserIsActivtyList[seat] && !played_by_winner;
}

void StandIns::ShowRobotIcons() {
    for (int seat = 0; seat < table_.SeatCount(); ++seat) {
        if (table_.MyCardMemory.UserTypeListReal[seat] != SeatKind::Robot) continue;
        const int position = table_.Seats.PositionOf(seat);
        table_.MyTextManagerOnl->ShowRobotIcon(position, seat,
                                               table_.AllUsers.MyUserNameList.PlayerGender[position]);
    }
}

}  // namespace koz
