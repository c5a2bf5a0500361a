#pragma once

#include <memory>

#include "server/channel.h"
#include "server/clock.h"
#include "server/config.h"
#include "server/executor.h"
#include "server/rooms/room_directory.h"
#include "server/session_verifier.h"

namespace koz::server {

// Lobbies and rooms. All in memory and on the network executor: only signing in waits for the database.
class RoomService {
public:
    RoomService(const Config& config, const Clock& clock, Executor& network, SessionVerifier& sessions)
        : config_(config), clock_(clock), network_(network), sessions_(sessions) {}

    std::unique_ptr<Channel> Open(std::shared_ptr<Peer> peer);
    void Tick() { directory_.Tick(clock_.Now()); }

private:
    class Connection;

    const Config& config_;
    const Clock& clock_;
    Executor& network_;
    SessionVerifier& sessions_;
    RoomDirectory directory_;
    int player_count_ = 0;
};

}  // namespace koz::server
