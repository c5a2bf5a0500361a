/*
 * Opens the stores that services work on and spreads incoming connections over those services.
 * When there are several, a connection starts on a channel that waits for the first frame, because
 * the client id in that frame picks the lane; later frames go straight to the channel that the
 * lane opened.
 */
#include "server/store_lanes.h"

#include "server/frame.h"

namespace koz::server {

class LaneChoice::Choosing final : public Channel {
public:
    Choosing(LaneChoice& choice, std::shared_ptr<Peer> peer) : choice_(choice), peer_(std::move(peer)) {}

    void OnFrame(std::string_view text) override {
        // The peer is moved away here, so the lane is chosen once, and the frame that decided it
        // is still delivered below.
        if (!chosen_) chosen_ = choice_.Lane(text).Open(std::move(peer_));
        chosen_->OnFrame(text);
    }

private:
    LaneChoice& choice_;
    std::shared_ptr<Peer> peer_;
    std::unique_ptr<Channel> chosen_;
};

OwnStore::OwnStore(const Config& config, const Clock& clock)
    : sql(DatabaseLocation(config)),
      tables(sql),
      store(
          sql, clock,
          [this](const std::string& user_id, const std::string& facebook_id) {
              return tables.IsLinked(user_id, provider::kFacebook, facebook_id);
          },
          StoreLimitsOf(config)) {}

StoreLane::StoreLane(const Config& config, const Clock& clock, Executor& thread)
    : thread_(thread),
      own_(config, clock),
      service_(own_.sql, own_.store, own_.LookUp(), config, clock, thread) {}

void StoreLane::EndSession(std::string digest) {
    // The digest moves into the task, which runs later on the lane's thread.
    thread_.Post([this, digest = std::move(digest)] { service_.EndSession(digest); });
}

StoreReader::StoreReader(const Config& config, const Clock& clock, StoreService& service, Executor& thread)
    : own_(config, clock) {
    service.ReadThrough({own_.sql, own_.store, own_.LookUp(), thread});
}

StoreLimits StoreLimitsOf(const Config& config) {
    constexpr std::int64_t kBytesPerKb = 1024;
    // Widening comes before the product: 3,000,000 KB gives 3,072,000,000 bytes, more than a
    // 32-bit int holds.
    return {.account_bytes = std::int64_t{config.account_kb} * kBytesPerKb,
            .address_bytes = std::int64_t{config.address_reports_kb} * kBytesPerKb};
}

std::unique_ptr<Channel> LaneChoice::Open(std::shared_ptr<Peer> peer) {
    if (services_.size() == 1) return services_.front()->Open(std::move(peer));
    return std::make_unique<Choosing>(*this, std::move(peer));
}

StoreService& LaneChoice::Lane(std::string_view first_frame) {
    const auto frame = DecodeFrame(first_frame);
    const auto client = frame ? TextField(*frame, "client") : std::nullopt;
    // Equal ids hash to equal lanes. Without an id the turn decides: with 3 services, turns 0, 1,
    // 2, 3 give lanes 0, 1, 2, 0.
    const std::size_t lane = client ? std::hash<std::string_view>()(*client) : turn_++;
    return *services_[lane % services_.size()];
}

}  // namespace koz::server
