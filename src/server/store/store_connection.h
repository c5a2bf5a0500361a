#pragma once

#include <deque>

#include "server/rate_limit.h"
#include "server/store/store_service.h"

namespace koz::server {

struct StoreService::Connection {
    const std::shared_ptr<Peer> peer;
    const std::string address;
    std::atomic<std::size_t> waiting_weight = 0;

    // For the database executor only.
    Actor actor{};
    std::string token{};    // The last one sent.
    std::string session{};  // Its digest, while it is a session.
    std::string client{};
    std::map<std::int64_t, StoreListeners::Entry> listeners{};
    boost::json::object farewells{};
    RateLimit written;  // Bytes.
    bool ended = false;

    // The order of the frames, shared with the network executor and the reader under `mutex`.
    std::mutex mutex{};
    std::deque<Job> held{};                  // Not yet sent on, in the order that they came.
    std::size_t with_writer = 0;             // Sent to the database executor and not yet answered.
    std::size_t aside = 0;                   // With the reader and not yet answered.
    std::size_t aside_unseen = 0;            // Of those, how many have no view of the database yet.
    std::vector<std::string> after_aside{};  // Answers of later frames, waiting for those with the reader.
    // From the last frame that the database executor took in: its token while the connection lasts, and
    // whom that signed in.
    std::optional<std::string> reads_token{};
    std::string reads_user{};
    bool introduced = false;
};

}  // namespace koz::server
