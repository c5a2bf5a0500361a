#pragma once

#include <list>
#include <optional>

#include "server/rooms/room.h"

namespace koz::server {

// What a lobby shows of its rooms at one moment. Its watchers get it whole once, and then only the changes.
class RoomList {
public:
    // Together they keep a list inside one frame, whatever the rooms' creators chose to publish.
    static constexpr std::size_t kMaxBytes = 768 * 1024;
    static constexpr std::size_t kMaxListingBytes = 8 * 1024;

    RoomList() = default;
    explicit RoomList(const std::list<Room>& rooms);

    std::string WholeFrame() const;
    // Nothing when the two are alike.
    std::optional<std::string> ChangesSince(const RoomList& earlier) const;

private:
    std::vector<std::shared_ptr<const RoomListing>> listings_;
};

}  // namespace koz::server
