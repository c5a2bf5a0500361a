#pragma once

#include <memory>
#include <string_view>

#include "server/accounts/accounts.h"
#include "server/channel.h"
#include "server/clock.h"
#include "server/config.h"
#include "server/connection_guard.h"
#include "server/executor.h"
#include "server/http.h"
#include "server/rooms/room_service.h"
#include "server/sql/sql.h"
#include "server/store/store_service.h"
#include "server/store_lanes.h"
#include "server/web/test_issuer.h"
#include "server/web/web_router.h"

namespace koz::server {

// All of the server's logic, without a socket: composes the services and routes to them.
// Every call comes from the network executor. Before it is destroyed, its channels are destroyed and
// its executors have run dry.
class Backend {
public:
    static constexpr Millis kTickInterval = 100;

    // Opens the database. Throws `std::exception` with one line for the operator.
    Backend(Config config, const Clock& clock, Executors executors);
    ~Backend();

    // Whether there is a service at `path`.
    static bool Serves(std::string_view path);
    // The logic for a WebSocket opened at `path`, or null when there is no such service.
    std::unique_ptr<Channel> Open(std::string_view path, std::shared_ptr<Peer> peer);
    void Handle(HttpRequest request, HttpReply reply);
    // Lets time-outs run. Called every `kTickInterval`.
    void Tick();

    // For the database executor only. Other lanes may have written more.
    Store& GetStore() { return own_.store; }

private:
    const Config config_;
    const Clock& clock_;
    Executors executors_;
    ConnectionGuard guard_;
    OwnStore own_;                                   // After construction, for the database executor only.
    const std::unique_ptr<TestIssuer> test_issuer_;  // Null unless the settings turn it on.
    Accounts accounts_;
    WebRouter web_;
    RoomService rooms_;
    StoreService store_service_;
    std::optional<Hearing> hearing_;                      // With more lanes.
    std::vector<std::unique_ptr<StoreLane>> more_lanes_;  // Only on PostgreSQL.
    std::optional<StoreReader> reader_;                   // Only on an SQLite file.
    std::vector<StoreService*> store_services_;
    std::optional<LaneChoice> lane_choice_;
};

}  // namespace koz::server
