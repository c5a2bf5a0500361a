#pragma once

#include <boost/json/value.hpp>
#include <map>
#include <optional>
#include <set>

#include "server/clock.h"
#include "server/sql/sql.h"

namespace koz::server {

// The writes that have been applied lately, with their results. A receipt is committed together with its
// write, so one that is sent again, to this server or another, is answered instead of repeated.
class Receipts {
public:
    explicit Receipts(Sql& sql);

    // Inside a write, which then keeps the receipt to itself until it commits.
    std::optional<boost::json::value> Find(const std::string& id);
    // Inside a transaction: locks the receipt as `Find` does and asks for it together with the next
    // statement, for `Find` to find in that transaction.
    void FindSoon(const std::string& id);
    // What `Find` locks.
    static std::int64_t LockKey(const std::string& id) { return Sql::LockKey("receipt " + id); }
    void Keep(const std::string& id, const boost::json::value& result, Millis until);
    void DropExpired(Millis now);

private:
    // Forgets what was known in an earlier transaction.
    void Begin();

    Sql& sql_;
    // In the transaction of that number, what `FindSoon` found and `Keep` kept: the result as text, or none.
    std::map<std::string, std::optional<std::string>> known_;
    std::set<std::string> coming_;  // Asked for by `FindSoon`, their answers still on their way.
    std::uint64_t known_transaction_ = 0;
};

}  // namespace koz::server
