#pragma once

#include "core/variant.h"
#include "engine/routine.h"

namespace koz {

class MainMenuOnline;
class MyFireBaseAction;
class PendingInvitation;
class PopUpQueue;
class Snapshot;

// Invitations to a table: sending one, hearing of one, and the way into its room from wherever the player is.
class Invitations {
public:
    Invitations(MyFireBaseAction& gateway, PopUpQueue& pop_ups, PendingInvitation& pending)
        : gateway_(gateway), pop_ups_(pop_ups), pending_(pending) {}

    // `other` is the friend's key in the database. `button` reads "Bekle" if the write fails.
    void InviteRoomMyFriend(const QString& other, Variant variant, Object& button);
    // An invitation has arrived, or was written again.
    void HandleChildAddedInvite(const Snapshot& record);

private:
    MainMenuOnline* Menu() const;
    bool IsPlaying() const;
    void Accept(const QString& room_name);
    void StartAutoConnectInviteRoom(const QString& room_name);
    Routine JoinInviteRoom();

    MyFireBaseAction& gateway_;
    PopUpQueue& pop_ups_;
    PendingInvitation& pending_;
    RoutineHandle joining_;
};

}  // namespace koz
