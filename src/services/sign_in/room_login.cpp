/*
 * Builds the properties that a player brings to the room service, and opens the connection with
 * the account's session token.
 */
#include "services/sign_in/room_login.h"

#include "core/my_static.h"
#include "platform/account_client.h"
#include "platform/room_client.h"
#include "services/gateway.h"

namespace koz {

// `SignInChain::MyLoginPhoton` starts from these and replaces the null picture when the login has
// one.
Properties FirstPlayerProperties(const MyFireBaseAction& gateway, LoginProvider provider) {
    return {{player_key::kSeat, -1},
            {player_key::kCoin, static_cast<float>(gateway.Statics().Coin)},
            {player_key::kReady, 0},
            {player_key::kProvider, static_cast<int>(provider)},
            {player_key::kPicture, QJsonValue::Null}};
}

void ConnectToRooms(const MyFireBaseAction& gateway, const QString& user_id) {
    gateway.Rooms().Connect({user_id, gateway.Auth().SessionToken(), MyOnlineVersion});
}

}  // namespace koz
