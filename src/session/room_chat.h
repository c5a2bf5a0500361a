#pragma once

#include "platform/room_types.h"

namespace koz {

class MyServer;
class Object;

// Chat lines and blocking between the players of a table.
class RoomChat {
public:
    explicit RoomChat(MyServer& server) : server_(server) {}
    void Listen();

    // Sends what was typed into `field`, and empties it.
    void CustomMessageSend(Object& field);
    void PreaparedMessageSend(const QString& phrase) { Send(phrase, true); }
    // Free text without the chat box, for trying the way out.
    void TestMessageSend(const QString& text);
    // Hides that player's free text here, and this player's there.
    void BlockUser(int seat, const QString& user_id);

private:
    void Send(const QString& text, bool prepared);
    void Block(int seat, const QString& user_id);
    void SendMessageInMyRoom(const RemoteCall& call);
    void BlockedUser(const RemoteCall& call);

    MyServer& server_;
};

}  // namespace koz
