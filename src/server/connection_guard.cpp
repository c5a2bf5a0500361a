/*
 * Wraps a service's channel in one that times and counts its frames. The guard's list stays
 * ordered by last frame, because each frame within the rate moves its channel to the end, so
 * CloseSilent need only look at the front. A channel is in the list exactly as long as `channel_`
 * is set; closing ends both.
 */
#include "server/connection_guard.h"

#include "server/rate_limit.h"

namespace koz::server {
namespace {

// At 200 frames a second, a burst may reach 2000.
constexpr double kBurstSeconds = 10;

}  // namespace

class ConnectionGuard::Watched final : public Channel {
public:
    Watched(ConnectionGuard& guard, std::shared_ptr<Peer> peer, std::unique_ptr<Channel> channel)
        : guard_(guard),
          peer_(std::move(peer)),
          channel_(std::move(channel)),
          rate_(guard.config_.frames_per_second, guard.config_.frames_per_second * kBurstSeconds),
          heard_at_(guard.clock_.Now()),
          place_(guard.by_last_frame_.insert(guard.by_last_frame_.end(), this)) {}

    ~Watched() override {
        // After Close the entry is gone already, and `place_` must not be erased twice.
        if (channel_) guard_.by_last_frame_.erase(place_);
    }

    void OnFrame(std::string_view frame) override {
        if (!channel_) return;
        heard_at_ = guard_.clock_.Now();
        if (!rate_.Allow(heard_at_)) return Close();
        // Relinks the node without copying it, so `place_` stays valid.
        guard_.by_last_frame_.splice(guard_.by_last_frame_.end(), guard_.by_last_frame_, place_);
        channel_->OnFrame(frame);
    }

    Millis HeardAt() const { return heard_at_; }

    // The service hears of the end now: a peer that is gone would never complete the closing handshake.
    void Close() {
        guard_.by_last_frame_.erase(place_);
        channel_.reset();
        peer_->Close();
    }

private:
    ConnectionGuard& guard_;
    std::shared_ptr<Peer> peer_;
    std::unique_ptr<Channel> channel_;
    RateLimit rate_;
    Millis heard_at_;
    std::list<Watched*>::iterator place_;
};

std::unique_ptr<Channel> ConnectionGuard::Watch(std::shared_ptr<Peer> peer,
                                                std::unique_ptr<Channel> channel) {
    return std::make_unique<Watched>(*this, std::move(peer), std::move(channel));
}

void ConnectionGuard::CloseSilent() {
    const Millis oldest_allowed = clock_.Now() - config_.silence_seconds * kSecond;
    // With 10 seconds allowed and the time at 30000, a frame at 19999 is too old and one at 20000
    // is not. Close removes the front, which moves the loop on.
    while (!by_last_frame_.empty() && by_last_frame_.front()->HeardAt() < oldest_allowed) {
        by_last_frame_.front()->Close();
    }
}

}  // namespace koz::server
