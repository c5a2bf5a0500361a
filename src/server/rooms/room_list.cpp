#include "server/rooms/room_list.h"

#include <unordered_map>

namespace koz::server {
namespace {

void Append(std::string& items, const std::string& item) {
    items.append(items.empty() ? "" : ",").append(item);
}

std::string ListFrame(const std::string& listings, const boost::json::array& gone) {
    return R"({"op":"list","rooms":[)" + listings + R"(],"gone":)" + boost::json::serialize(gone) + "}";
}

}  // namespace

// Rooms with a place come first, so that a list that is too long loses those that nobody could join.
RoomList::RoomList(const std::list<Room>& rooms) {
    std::size_t bytes = 0;
    for (const bool has_place : {true, false}) {
        for (const Room& room : rooms) {
            if (!room.Settings().visible || room.HasPlace() != has_place) continue;
            auto listing = room.Listing();
            if (listing->json.size() > kMaxListingBytes) continue;
            bytes += listing->json.size();
            if (bytes > kMaxBytes) return;
            listings_.push_back(std::move(listing));
        }
    }
}

std::string RoomList::WholeFrame() const {
    std::string listings;
    for (const auto& listing : listings_) Append(listings, listing->json);
    return ListFrame(listings, {});
}

std::optional<std::string> RoomList::ChangesSince(const RoomList& earlier) const {
    std::unordered_map<std::string_view, std::string_view> unmatched;
    for (const auto& listing : earlier.listings_) unmatched[listing->name] = listing->json;

    std::string changed;
    for (const auto& listing : listings_) {
        const auto before = unmatched.extract(listing->name);
        if (!before || before.mapped() != listing->json) Append(changed, listing->json);
    }
    boost::json::array gone;
    for (const auto& [name, json] : unmatched) gone.emplace_back(name);
    if (changed.empty() && gone.empty()) return std::nullopt;
    return ListFrame(changed, gone);
}

}  // namespace koz::server
