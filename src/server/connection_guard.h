#pragma once

#include <list>
#include <memory>

#include "server/channel.h"
#include "server/clock.h"
#include "server/config.h"

namespace koz::server {

// Closes connections that send too fast or have gone silent, whichever service they belong to.
class ConnectionGuard {
public:
    ConnectionGuard(const Config& config, const Clock& clock) : config_(config), clock_(clock) {}

    std::unique_ptr<Channel> Watch(std::shared_ptr<Peer> peer, std::unique_ptr<Channel> channel);
    void CloseSilent();

private:
    class Watched;

    const Config& config_;
    const Clock& clock_;
    std::list<Watched*> by_last_frame_;  // The longest silent first.
};

}  // namespace koz::server
