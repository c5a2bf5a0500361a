/*
 * Counts the bytes that the values of each owner take in the tree, and remembers who sent a
 * report. `Count` compares the changes with the tree and the senders as still stored, so it must
 * run before the changes are set and before `Record`. `Add` gathers the differences, `Stored` puts
 * them on top of the total in the database, and `Commit` writes the new totals.
 */
#include "server/store/usage.h"

#include <boost/json/serialize.hpp>

#include "server/store/ownership.h"

namespace koz::server {
namespace {

namespace json = boost::json;

// Calls `visit` with each plain value in `value` and the bytes that its row would take.
void VisitValues(Path& path, const json::value& value,
                 const std::function<void(const Path&, std::size_t)>& visit) {
    // The same sum as in `Tree::VisitLeaves`, so that a plain value takes away as much when
    // replaced as it added when written. A stored path of 20 bytes holding `true` counts 24.
    if (!value.is_object()) return visit(path, StoredPath(path).size() + json::serialize(value).size());
    for (const auto& [key, child] : value.get_object()) {
        path.emplace_back(key);
        VisitValues(path, child, visit);
        path.pop_back();
    }
}

}  // namespace

Usage::Usage(Sql& sql) : sql_(sql) {
    // Reports are searched by a range of paths and need byte order; owners are looked up by
    // equality alone.
    const std::string bytewise = sql.IsPostgres() ? "TEXT COLLATE \"C\"" : "TEXT";
    sql_.Setup([&] {
        sql_.Execute(
            "CREATE TABLE IF NOT EXISTS stored_bytes (owner TEXT PRIMARY KEY, bytes BIGINT NOT NULL)");
        sql_.Execute("CREATE TABLE IF NOT EXISTS report_senders (report " + bytewise +
                     " PRIMARY KEY, sender TEXT NOT NULL)");
    });
}

void Usage::Count(Tree& tree, const Changes& changes, const Actor& writer, Deltas& deltas) {
    for (const auto& [path, value] : changes) {
        if (!MayBeOwned(path)) continue;
        // One query serves the leaves of the change. A path inside a report asks for that report,
        // and one above reports asks for those below it.
        const auto senders = TouchesReports(path) ? SendersIn(ReportOf(path).value_or(path))
                                                  : std::map<std::string, std::string>();
        const auto sender = [&](const Path& report) -> std::optional<std::string> {
            const auto found = senders.find(StoredPath(report));
            if (found == senders.end()) return std::nullopt;
            return found->second;
        };
        tree.VisitLeaves(path, [&](const Path& leaf, std::size_t bytes) {
            const auto report = ReportOf(leaf);
            // A leaf in a report counts for the report's sender, whatever `OwnerOf` would say.
            // Where no sender is recorded, no count changes.
            if (auto owner = report ? sender(*report) : OwnerOf(leaf)) deltas[*owner] -= std::int64_t(bytes);
        });
        // What the administrator writes into a report stays its sender's; what it puts in the place of
        // reports is nobody's.
        const bool keeps_sender = ReportOf(path) && ReportOf(path) != path;
        Path walked = path;
        VisitValues(walked, value, [&](const Path& leaf, std::size_t bytes) {
            std::optional<std::string> owner = OwnerOf(leaf);
            if (const auto report = ReportOf(leaf)) {
                owner = !writer.is_administrator ? SenderOf(writer)
                        : keeps_sender           ? sender(*report)
                                                 : std::nullopt;
            }
            if (owner) deltas[*owner] += std::int64_t(bytes);
        });
    }
}

void Usage::Record(const Changes& changes, const Actor& writer) {
    for (const auto& [path, value] : changes) {
        if (!TouchesReports(path)) continue;
        const auto report = ReportOf(path);
        // The first sender stays, as a conflicting insert does nothing. An administrator's write
        // inside a report takes neither branch, which keeps its sender too.
        if (!writer.is_administrator && report) {
            sql_.Defer(
                "INSERT INTO report_senders (report, sender) VALUES (?, ?) ON CONFLICT (report) DO NOTHING",
                {StoredPath(*report), SenderOf(writer)});
        } else if (!report || report == path) {
            const std::string stored = StoredPath(path);
            sql_.Defer("DELETE FROM report_senders WHERE report >= ? AND report < ?",
                       {stored, EndOf(stored)});
        }
    }
}

std::map<std::string, std::string> Usage::SendersIn(const Path& path) {
    std::map<std::string, std::string> senders;
    const std::string stored = StoredPath(path);
    for (auto& [report, sender] :
         sql_.Query<2>("SELECT report, sender FROM report_senders WHERE report >= ? AND report < ?",
                       {stored, EndOf(stored)})) {
        senders.emplace(std::move(report), std::move(sender));
    }
    return senders;
}

std::int64_t Usage::Stored(const std::string& owner) {
    auto [found, added] = stored_.try_emplace(owner, 0);
    if (added) {
        // The lock comes before the read, so that no other transaction counting this owner changes
        // the total before `Commit` writes it.
        sql_.Lock({}, Sql::LockKey("stored bytes " + owner));
        const auto bytes = sql_.QueryValue("SELECT bytes FROM stored_bytes WHERE owner = ?", {owner});
        found->second = bytes ? std::stoll(*bytes) : 0;
    }
    // 100 stored and -150 added give -50 here; `Commit` is what raises that to 0.
    const auto more = added_.find(owner);
    return found->second + (more == added_.end() ? 0 : more->second);
}

void Usage::Add(const Deltas& deltas) {
    for (const auto& [owner, bytes] : deltas) added_[owner] += bytes;
}

// Counts that began before there were any may fall below what is stored, and never below nothing.
void Usage::Commit() {
    for (const auto& [owner, bytes] : added_) {
        if (bytes == 0) continue;
        const std::int64_t total = std::max<std::int64_t>(0, Stored(owner));
        // The total is written whole rather than added to the row, which holds because `Stored`
        // has locked the owner.
        sql_.Defer(
            "INSERT INTO stored_bytes (owner, bytes) VALUES (?, ?) ON CONFLICT (owner) DO UPDATE SET bytes = "
            "?",
            {owner, total, total});
    }
    // The written totals already contain the differences, which would count twice if they were
    // kept.
    Forget();
}

void Usage::Forget() {
    stored_.clear();
    added_.clear();
}

}  // namespace koz::server
