/*
 * Takes a phone from the offline menu to a signed-in lobby by tapping its buttons. `SignIn` runs
 * the three steps in order and stops at the first that fails; each can also be called alone, for
 * instance to do something between the tap and its outcome.
 */
#include "harness/sign_in.h"

#include "platform/platform.h"
#include "services/gateway.h"
#include "table/scene_names.h"

namespace koz {

MyFireBaseAction& GatewayOf(const Player& player) { return MyFireBaseAction::Instance(player.GetEngine()); }

Outcome OpenLobby(Player& player) {
    if (player.Scene() == scene::Lobby) return {};
    if (const Outcome tapped = player.Tap("OnlineButton"); !tapped) return tapped;
    if (!player.WaitScene(scene::Lobby)) return {"the lobby did not open"};
    player.Wait(0.1);
    return {};
}

Outcome StartSignIn(Player& player, LoginProvider provider, int account) {
    if (provider == LoginProvider::Guest) return player.Tap("GuestLoginButton");
    const bool facebook = provider == LoginProvider::Facebook;
    // Read before the tap, which may itself change it. With a remembered account the function does
    // not wait for the chooser or pick a row.
    const bool remembered = facebook ? player.GetApp().GetPlatform().Facebook.IsLoggedIn()
                                     : player.Settings().Has(account_setting::kGoogleSignIn);
    const Outcome tapped = player.Tap(facebook ? "FacebookLoginButton" : "GoogleLoginButton");
    if (!tapped || remembered) return tapped;
    const QString row = "TestAccount" + QString::number(account);
    return player.WaitShown(row) ? player.Tap(row) : Outcome{"the account chooser did not open"};
}

Outcome WaitSignedIn(Player& player) {
    const RoomClient& rooms = GatewayOf(player).Rooms();
    // A ready connection is not enough, as the progress modal may still be on the screen.
    if (!player.WaitUntil([&] { return rooms.IsReady() && !player.Shown("LoginProgress"); }))
        return {"not signed in: " + player.Text("StatusText")};
    player.Wait(0.6);  // The gift takes three round trips.
    return {};
}

Outcome SignIn(Player& player, LoginProvider provider, int account) {
    if (const Outcome opened = OpenLobby(player); !opened) return opened;
    if (const Outcome started = StartSignIn(player, provider, account); !started) return started;
    return WaitSignedIn(player);
}

}  // namespace koz
