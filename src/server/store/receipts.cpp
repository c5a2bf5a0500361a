/*
 * Stores the results of applied writes by id and finds them again inside a transaction. FindSoon
 * locks an id and defers its lookup, Find uses that answer or queries for itself, and Keep adds
 * the row. What they learn is cached for one transaction, and Begin drops it when the number
 * changes.
 */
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

namespace {

constexpr auto kFindStatement = "SELECT result FROM receipts WHERE id = ?";

}  // namespace

std::optional<boost::json::value> Receipts::Find(const std::string& id) {
    // A twin of this write on another server waits here until this one has committed, and then finds it.
    sql_.Lock({}, LockKey(id));
    Begin();
    // Flushing brings in the deferred answer, whose callback fills `known_`. A known absence is
    // stored as an empty optional and saves the query too.
    if (coming_.contains(id)) sql_.Flush();
    const auto known = known_.find(id);
    // `expires` is not looked at, so a receipt keeps answering until DropExpired deletes it.
    const auto result = known != known_.end() ? known->second : sql_.QueryValue(kFindStatement, {id});
    if (!result) return std::nullopt;
    return boost::json::parse(*result);
}

// The lock comes first, so what is found holds until the commit: only this transaction's `Keep` changes it.
void Receipts::FindSoon(const std::string& id) {
    if (!sql_.Transaction()) return;
    Begin();
    if (known_.contains(id) || !coming_.insert(id).second) return;
    sql_.Lock({}, LockKey(id));
    sql_.DeferQuery(
        kFindStatement, {id}, 1,
        [this, id, transaction = known_transaction_](std::vector<std::vector<std::string>>& rows) {
            // An answer that arrives after its transaction has been left must not enter the cache
            // of the next.
            if (transaction != known_transaction_) return;
            coming_.erase(id);
            known_.try_emplace(id, rows.empty() ? std::nullopt : std::optional(rows[0].at(0)));
        });
}

void Receipts::Keep(const std::string& id, const boost::json::value& result, Millis until) {
    std::string text = boost::json::serialize(result);
    // A plain insert on a primary key: a second Keep of the same id would fail, so call Find
    // first.
    sql_.Defer("INSERT INTO receipts (id, result, expires) VALUES (?, ?, ?)", {id, text, until});
    Begin();
    known_.insert_or_assign(id, std::move(text));
}

void Receipts::Begin() {
    // Number 0 means no transaction, where nothing may be remembered.
    if (known_transaction_ == sql_.Transaction() && known_transaction_ != 0) return;
    known_transaction_ = sql_.Transaction();
    known_.clear();
    coming_.clear();
}

void Receipts::DropExpired(Millis now) { sql_.Execute("DELETE FROM receipts WHERE expires < ?", {now}); }

}  // namespace koz::server
