#pragma once

#include "engine/component.h"
#include "platform/room_client.h"

namespace koz {

// Add it to a scene while debugging: every frame it logs who is in the room and who has lost the connection.
class PhotonUserStatus : public Component {
public:
    PhotonUserStatus(Object& object, const RoomClient& rooms) : Component(object), rooms_(rooms) {}

private:
    void Update() override;

    const RoomClient& rooms_;
};

}  // namespace koz
