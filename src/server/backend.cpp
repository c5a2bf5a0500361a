/*
 * Builds the services over one shared config, clock and set of executors, then routes to them.
 * HTTP requests go to the web router. A WebSocket becomes a channel of the rooms or of a store
 * lane, depending on its path, and the connection guard wraps it before the caller gets it. A
 * regular tick drives the time-outs.
 */
#include "server/backend.h"

namespace koz::server {
namespace {

constexpr std::string_view kRoomsPath = "/rooms";
constexpr std::string_view kStorePath = "/db";

}  // namespace

// Members are built in the order of the header, so `config_` comes first: the others are given the
// member, as the parameter has been moved from.
Backend::Backend(Config config, const Clock& clock, Executors executors)
    : config_(std::move(config)),
      clock_(clock),
      executors_(executors),
      guard_(config_, clock),
      own_(config_, clock),
      test_issuer_(config_.test_issuer ? std::make_unique<TestIssuer>(clock) : nullptr),
      accounts_(config_, clock, executors, own_.tables,
                test_issuer_ ? test_issuer_->Trust() : std::vector<TrustedIssuer>(),
                [this](const std::string& digest) {
                    // Both names belong to members built after `accounts_`, so this may run only
                    // once they exist.
                    store_service_.EndSession(digest);
                    for (const auto& lane : more_lanes_) lane->EndSession(digest);
                }),
      web_(config_, clock, executors, accounts_, test_issuer_.get()),
      rooms_(config_, clock, executors.network, accounts_),
      store_service_(own_.sql, own_.store, own_.LookUp(), config_, clock, executors.database),
      store_services_{&store_service_} {
    own_.sql.CheckpointAside();
    for (Executor* lane : own_.sql.IsPostgres() ? executors.store_lanes : std::vector<Executor*>()) {
        // Each lane lives on the heap, so the pointer to its service holds when the vector grows.
        const auto& added = more_lanes_.emplace_back(std::make_unique<StoreLane>(config_, clock, *lane));
        store_services_.push_back(&added->Service());
    }
    // A second connection to an SQLite file reads beside the writer; one in memory would be another database.
    if (executors.store_reader && !own_.sql.IsPostgres() && DatabaseLocation(config_) != Config::kInMemory)
        reader_.emplace(config_, clock, store_service_, *executors.store_reader);
    lane_choice_.emplace(store_services_);
    if (more_lanes_.empty()) return;
    std::vector<std::function<void()>> wake;
    for (const auto& lane : more_lanes_) wake.push_back([&service = lane->Service()] { service.Tick(); });
    hearing_.emplace(std::move(wake));
    own_.store.HearThrough(*hearing_, 0);
    for (std::size_t i = 0; i < more_lanes_.size(); ++i)
        more_lanes_[i]->GetStore().HearThrough(*hearing_, i + 1);
}

Backend::~Backend() = default;

bool Backend::Serves(std::string_view path) { return path == kRoomsPath || path == kStorePath; }

std::unique_ptr<Channel> Backend::Open(std::string_view path, std::shared_ptr<Peer> peer) {
    std::unique_ptr<Channel> channel;
    // Passes a copy of the pointer, as the guard needs one too.
    if (path == kRoomsPath) channel = rooms_.Open(peer);
    if (path == kStorePath) channel = lane_choice_->Open(peer);
    return channel ? guard_.Watch(std::move(peer), std::move(channel)) : nullptr;
}

void Backend::Handle(HttpRequest request, HttpReply reply) { web_.Handle(request, std::move(reply)); }

void Backend::Tick() {
    // Goes first, so the channels of silent connections are already destroyed when the services
    // tick.
    guard_.CloseSilent();
    rooms_.Tick();
    for (StoreService* service : store_services_) service->Tick();
}

}  // namespace koz::server
