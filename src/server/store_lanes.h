#pragma once

#include "server/accounts/account_tables.h"
#include "server/config.h"
#include "server/store/store_service.h"

namespace koz::server {

// The store on a connection of its own to the database, with the account tables that its rules and
// sessions ask. After construction, for one thread only.
struct OwnStore {
    OwnStore(const Config& config, const Clock& clock);

    // Asks this connection's account tables.
    StoreService::SessionLookup LookUp() {
        return [this](std::string_view token, Millis now) { return tables.CheckSession(token, now); };
    }

    Sql sql;
    AccountTables tables;
    Store store;
};

// More of the store, for PostgreSQL, which carries out many transactions at once: a lane has a thread, a
// connection and the games that it serves. The lanes of a server hear each other's writes as other servers
// do.
class StoreLane {
public:
    StoreLane(const Config& config, const Clock& clock, Executor& thread);

    Store& GetStore() { return own_.store; }
    StoreService& Service() { return service_; }
    // From any thread.
    void EndSession(std::string digest);

private:
    Executor& thread_;
    OwnStore own_;  // For the lane's thread.
    StoreService service_;
};

// A connection to an SQLite file on which a service reads beside its writes.
class StoreReader {
public:
    StoreReader(const Config& config, const Clock& clock, StoreService& service, Executor& thread);

private:
    OwnStore own_;  // For the reader's thread.
};

StoreLimits StoreLimitsOf(const Config& config);

// Gives each connection to one of the services, on the network executor.
class LaneChoice {
public:
    explicit LaneChoice(std::vector<StoreService*> services) : services_(std::move(services)) {}

    // By the client id of the first frame, so that a game that comes back finds its earlier connection.
    // The others take turns.
    std::unique_ptr<Channel> Open(std::shared_ptr<Peer> peer);

private:
    class Choosing;

    StoreService& Lane(std::string_view first_frame);

    const std::vector<StoreService*> services_;
    std::size_t turn_ = 0;
};

}  // namespace koz::server
