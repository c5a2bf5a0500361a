#pragma once

#include "engine/component.h"
#include "lobby/social/friendships.h"
#include "lobby/social/invitations.h"
#include "lobby/social/pop_up_queue.h"
#include "online_table/table_friends.h"
#include "platform/database.h"
#include "services/menus.h"
#include "session/session_menu.h"

namespace koz {

// The part of the friends that outlives the scenes. It sits beside the gateway, listens for the signed-in
// player, and is made of one member for each duty.
class Social : public Component, public SocialListeners, public PendingInvitation, public FriendRequester {
public:
    Social(Object& object, MyFireBaseAction& gateway) : Component(object), Gateway(gateway) {}

    MyFireBaseAction& Gateway;
    PopUpQueue PopUps{Gateway};
    Friendships Friends{Gateway, PopUps};
    Invitations Invites{Gateway, PopUps, *this};

    int UnReadFriendRequest = 0;
    Event<> UnreadCountChanged;
    Event<> SignedOut;

    void AttachListeners(const QString& user_id, qint64 since) override;
    void RemoveAllListenerFirebase() override;
    void WriteNewFriend(const QString& user_id, const QString& database_id) override;

private:
    void FriendRequestCountListener(const Snapshot& count);

    std::vector<DatabaseListener> listeners_;
};

}  // namespace koz
