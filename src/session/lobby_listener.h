#pragma once

#include "engine/component.h"
#include "platform/room_types.h"

namespace koz {

class MyServer;

// Follows the connection to the room service while the lobby is open.
class OnlineMainListeners : public Component {
public:
    OnlineMainListeners(Object& object, MyServer& server) : Component(object), server_(server) {}

    // Set before disconnecting on purpose: the next loss is not announced.
    bool HasError = false;

protected:
    void Awake() override;

private:
    void OnConnected();
    void OnReadyForMatchmaking();
    void OnDisconnected(DisconnectCause cause);
    void ReconnectAfterAdvert();

    MyServer& server_;
};

}  // namespace koz
