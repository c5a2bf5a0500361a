#pragma once

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <memory>
#include <string>

#include "server/channel.h"

namespace koz::server {

class Room;

// A signed-in connection to the room service.
struct Visitor {
    void Send(const boost::json::object& frame) const { peer->Send(boost::json::serialize(frame)); }
    void Dismiss(std::string_view cause) const {
        Send({{"op", "bye"}, {"cause", cause}});
        peer->Close();
    }

    std::shared_ptr<Peer> peer;
    std::string user_id{};
    std::string version{};
    Room* room = nullptr;  // Kept by the room.
};

}  // namespace koz::server
