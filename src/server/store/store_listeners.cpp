/*
 * Keeps listened queries in a multimap sorted by stored path, so that a changed path leads to the
 * listeners at, above and below it by a few lookups. Concerned gathers them once each, and Refresh
 * then reads each one's query again and sends a frame only if the result differs from the last.
 */
#include "server/store/store_listeners.h"

#include <boost/json/serialize.hpp>
#include <unordered_set>

#include "server/store/refusal.h"

namespace koz::server {
namespace {

constexpr std::size_t kMaxResultBytes = 512 * 1024;

}  // namespace

std::optional<std::string> StoreListener::NextFrame(Store& store) {
    const std::size_t last_hash = last_frame_hash;
    try {
        std::string frame = FirstFrame(store);
        // Only the hash of the last frame is kept. FirstFrame has just overwritten it, so the
        // earlier one had to be copied before the call.
        if (last_frame_hash == last_hash) return std::nullopt;
        return frame;
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

std::string StoreListener::FirstFrame(Store& store) {
    boost::json::object result = store.Read(actor, query, kMaxResultBytes);
    // Part of a list would pass for the whole.
    if (result.contains("next")) throw Refusal(Refusal::kTooLarge, "the result is too large to listen to");
    result["listener"] = id;
    std::string frame = boost::json::serialize(result);
    last_frame_hash = std::hash<std::string>()(frame);
    return frame;
}

StoreListeners::Entry StoreListeners::Add(StoreListener listener) {
    std::string path = StoredPath(listener.query.path);
    return by_path_.emplace(std::move(path), std::move(listener));
}

std::vector<StoreListener*> StoreListeners::Concerned(const std::set<std::string>& changed) {
    std::vector<StoreListener*> concerned;
    std::unordered_set<const StoreListener*> found;
    const auto add = [&](Entry entry, Entry end) {
        for (; entry != end; ++entry) {
            if (found.insert(&entry->second).second) concerned.push_back(&entry->second);
        }
    };
    for (const std::string& path : changed) {
        if (!path.ends_with(kPartEnd)) continue;
        add(by_path_.lower_bound(path), by_path_.lower_bound(EndOf(path)));
        // Looks up each shorter prefix that ends a part. With | for kPartEnd, |a|b| is looked up
        // as | and |a|, while the whole path is left to the range above.
        for (std::size_t end = 0; end + 1 < path.size(); end = path.find(kPartEnd, end + 1)) {
            const auto [first, last] = by_path_.equal_range(path.substr(0, end + 1));
            add(first, last);
        }
    }
    return concerned;
}

void StoreListeners::Refresh(Store& store, const std::vector<StoreListener*>& concerned) {
    for (StoreListener* listener : concerned) {
        if (auto frame = listener->NextFrame(store)) listener->send(std::move(*frame));
    }
}

}  // namespace koz::server
