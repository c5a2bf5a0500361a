/*
 * Looks sessions up by token in memory and drops them by expiry, by digest or all at once. Two
 * maps mirror each other, so an entry enters and leaves both together.
 */
#include "server/store/session_cache.h"

#include "server/accounts/secrets.h"

namespace koz::server {

std::optional<SessionCheck> SessionCache::Find(const std::string& token, Millis now) {
    const auto found = by_token_.find(token);
    if (found == by_token_.end()) return std::nullopt;
    if (found->second.check.expires_at > now) return found->second.check;
    // Goes first, since the digest lives in the entry erased next.
    tokens_.erase(found->second.digest);
    by_token_.erase(found);
    return std::nullopt;
}

void SessionCache::Keep(const std::string& token, const SessionCheck& check) {
    if (check.failed || check.user_id.empty()) return;
    // Sessions come and go with the players, so a full cache is mostly of those who have left.
    if (by_token_.size() >= capacity_) Clear();
    const auto [entry, added] = by_token_.insert_or_assign(token, Entry{check, Sha256(token)});
    tokens_[entry->second.digest] = token;
}

void SessionCache::Forget(const std::string& digest) {
    const auto found = tokens_.find(digest);
    if (found == tokens_.end()) return;
    // The token is the value in `tokens_`, so that entry must outlive this call.
    by_token_.erase(found->second);
    tokens_.erase(found);
}

void SessionCache::Clear() {
    by_token_.clear();
    tokens_.clear();
}

}  // namespace koz::server
