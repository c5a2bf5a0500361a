/*
 * Keeps bare clients in rooms of their own, without a phone around them. `Open` sets up a client
 * and leaves the room's creation to the moment it has connected; `Tick`, repeated on the server's
 * timer, gives all clients the steps they need to get there.
 */
#include "harness/room_hosts.h"

#include "services/sign_in/room_login.h"
#include "session/room_schema.h"

namespace koz {
namespace {

constexpr server::Millis kTickMs = 100;

}  // namespace

RoomHosts::RoomHosts(World& world) : server_(world.Server()), network_(server_) { Tick(); }

void RoomHosts::Tick() {
    for (RoomClient& host : hosts_) host.Step(kTickMs / 1000.0);
    // Each tick books the next, so the chain begun in the constructor also serves hosts opened
    // later.
    server_.At(server_.Now() + kTickMs, [this] { Tick(); });
}

RoomClient& RoomHosts::Open(const QString& name, Variant variant, const Properties& changes) {
    const LoopbackServer::Session session = server_.NewSession("host" + QString::number(hosts_.size()));
    const RoomKind kind{variant, true};
    RoomOptions options{.lobby = kind.Lobby(),
                        .scene = kind.Scene(),
                        .max_players = kind.Seats(),
                        .properties = {{room_key::Hands, 5},
                                       {room_key::TrumpRule, 0},
                                       {room_key::Award, 1600},
                                       {room_key::SideCount, 3},
                                       {room_key::Version, kRoomVersion},
                                       {room_key::SeatHolder(1), session.user_id},
                                       {room_key::SeatName(1), name}}};
    Apply(options.properties, changes);
    // Taken after the changes, so that a property they add becomes a lobby key too.
    options.lobby_keys = options.properties.keys();

    RoomClient& host = hosts_.emplace_back(network_, LoopbackServer::Url());
    // The listener is in place before connecting, and copies the name and options because it may
    // run after `Open` has returned.
    host.Connected.Listen(&alive_, [&host, name, options] { host.CreateRoom(name, options); });
    host.Connect({session.user_id, session.token, MyOnlineVersion});
    return host;
}

}  // namespace koz
