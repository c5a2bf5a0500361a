#pragma once

#include "harness/world.h"
#include "services/login_params.h"

// Signing in as a person does, by tapping.
namespace koz {

class MyFireBaseAction;

MyFireBaseAction& GatewayOf(const Player& player);

// From the offline menu, once the lobby has come to rest. Does nothing in the lobby.
Outcome OpenLobby(Player& player);
// Taps the provider's button and, if the chooser opens, its test account `account` (0 to 4). Does not wait
// for the outcome.
Outcome StartSignIn(Player& player, LoginProvider provider = LoginProvider::Guest, int account = 0);
// Until the player is connected, the modal has closed and the day's gift, if one is due, has been paid.
Outcome WaitSignedIn(Player& player);
// All three. The user id is then `GatewayOf(player).MAuthKey`.
Outcome SignIn(Player& player, LoginProvider provider = LoginProvider::Guest, int account = 0);

}  // namespace koz
