#include "server/store/receipts.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace koz::server {

Receipts::Receipts(Sql& sql) : sql_(sql) {
    sql.Setup([&sql] {
        sql.Execute(
            "CREATE TABLE IF NOT EXISTS receipts (id TEXT PRIMARY KEY, result TEXT NOT NULL, expires BIGINT "
            "NOT NULL)");
        sql.Execute("CREATE INDEX IF NOT EXISTS receipts_expires ON receipts (expires)");
    });
}

std::optional<boost::json::value> Receipts::Find(const std::string& id) {
    // A twin of this write on another server waits here until this one has committed, and then finds it.
    sql_.Lock({}, LockKey(id));
    const auto result = sql_.QueryValue("SELECT result FROM receipts WHERE id = ?", {id});
    if (!result) return std::nullopt;
    return boost::json::parse(*result);
}

void Receipts::Keep(const std::string& id, const boost::json::value& result, Millis until) {
    sql_.Defer("INSERT INTO receipts (id, result, expires) VALUES (?, ?, ?)",
               {id, boost::json::serialize(result), until});
}

void Receipts::DropExpired(Millis now) { sql_.Execute("DELETE FROM receipts WHERE expires < ?", {now}); }

}  // namespace koz::server
