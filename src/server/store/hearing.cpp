/*
 * Copies what one thread hears into an inbox per lane under a mutex, then wakes the lanes to
 * collect it.
 */
#include "server/store/hearing.h"

namespace koz::server {

Hearing::Hearing(std::vector<std::function<void()>> wake) : wake_(std::move(wake)), inboxes_(wake_.size()) {}

void Hearing::Pass(const std::optional<std::vector<Announcement>>& heard) {
    if (heard && heard->empty()) return;
    {
        const std::lock_guard lock(mutex_);
        for (Inbox& inbox : inboxes_) {
            if (heard) {
                inbox.heard.insert(inbox.heard.end(), heard->begin(), heard->end());
            } else {
                inbox.incomplete = true;
            }
        }
    }
    // Called after the lock is released, so a callback may itself call `Take`.
    for (const auto& wake : wake_) wake();
}

std::optional<std::vector<Announcement>> Hearing::Take(std::size_t lane) {
    const std::lock_guard lock(mutex_);
    Inbox& inbox = inboxes_.at(lane - 1);
    std::vector<Announcement> heard = std::exchange(inbox.heard, {});
    // What was heard is discarded too. An inbox starts incomplete, so a lane's first call returns
    // nothing.
    if (std::exchange(inbox.incomplete, false)) return std::nullopt;
    return heard;
}

}  // namespace koz::server
