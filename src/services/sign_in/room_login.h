#pragma once

#include "platform/room_types.h"
#include "services/login_params.h"

// How a signed-in player comes to the room service.
namespace koz {

class MyFireBaseAction;

// Only players of one version meet.
constexpr auto MyOnlineVersion = "20.0";

// No seat, not ready, no picture, and the balance as it stands.
Properties FirstPlayerProperties(const MyFireBaseAction& gateway, LoginProvider provider);
// Does nothing unless the room service is disconnected.
void ConnectToRooms(const MyFireBaseAction& gateway, const QString& user_id);

}  // namespace koz
