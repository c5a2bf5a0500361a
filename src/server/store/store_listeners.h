#pragma once

#include <functional>

#include "server/store/store.h"

namespace koz::server {

// A query whose result one connection wants to hear again whenever it changes.
struct StoreListener {
    // The frame with the present result, unless it was sent last time or the actor may not read it.
    std::optional<std::string> NextFrame(Store& store);
    // The frame with the present result. Throws `Refusal` when there is none to send, or only part of one.
    std::string FirstFrame(Store& store);

    std::int64_t id;
    Query query;
    // Sends a frame to the connection, behind the answers that it is still owed.
    std::function<void(std::string)> send;
    const Actor& actor;
    std::size_t last_frame_hash = 0;
};

// Finds the listeners that a write concerns without looking at the others.
class StoreListeners {
public:
    using Entry = std::multimap<std::string, StoreListener>::iterator;

    Entry Add(StoreListener listener);
    void Remove(Entry entry) { by_path_.erase(entry); }

    // The listeners at, above or below one of the stored paths, each once.
    std::vector<StoreListener*> Concerned(const std::set<std::string>& changed);
    // Sends each its new result.
    static void Refresh(Store& store, const std::vector<StoreListener*>& concerned);

private:
    std::multimap<std::string, StoreListener> by_path_;
};

}  // namespace koz::server
