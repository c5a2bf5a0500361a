#pragma once

#include <boost/json/value.hpp>
#include <optional>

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
    // What `Find` locks.
    static std::int64_t LockKey(const std::string& id) { return Sql::LockKey("receipt " + id); }
    void Keep(const std::string& id, const boost::json::value& result, Millis until);
    void DropExpired(Millis now);

private:
    Sql& sql_;
};

}  // namespace koz::server
