/*
 * Stores a JSON tree as one SQL row for each plain value, keyed by its encoded path, so that a
 * node is the range of rows sharing its prefix. Reads fetch that range in pieces and put the rows
 * together again as JSON; `Set` clears the range and inserts the new leaves. While locking, rows
 * once read serve later reads of the transaction, and a set drops what it overlaps before it
 * writes. Rows asked for ahead arrive through callbacks, which discard them when a set or another
 * transaction has come between.
 */
#include "server/store/tree.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "server/store/json_nodes.h"
#include "server/store/refusal.h"

namespace koz::server {

namespace json = boost::json;

namespace {

// The orderings of the one list that is too long to sort on demand. Rows are indexed as they are written,
// so a field added here needs its stored values written again.
constexpr std::string_view kIndexedList = "userlist";
constexpr std::array<std::string_view, 4> kIndexedFields = {"coin", "fcb_coin", "name", "rateus"};

// A fetch with fewer rows than this is the last one; `ReadAhead` tells by it whether its single
// fetch may have been cut short.
constexpr std::int64_t kRowsPerFetch = 512;

bool IsIndexed(std::string_view list, std::string_view field) {
    return list == kIndexedList && std::ranges::count(kIndexedFields, field) > 0;
}

// A leaf's entry in the index of orderings.
SqlParameter OrderingOf(const Path& path, const json::value& value) {
    // Just leaves three keys deep, such as userlist/u7/coin, can be ordered. The others get a
    // null, which the partial index leaves out.
    if (path.size() != 3 || !IsIndexed(path[0], path[2])) return std::nullopt;
    // List and field come first, so that one prefix covers one ordering. For userlist/u7/coin that
    // prefix is userlist/coin; the order of the value follows, and then u7, which breaks ties.
    return StoredPath({path[0], path[2]}) + StoredOrder(value) + StoredKey(path[1]);
}

std::string ScanStatement(const std::string& column, bool backwards, const std::string& value) {
    return "SELECT " + column + ", " + value + " FROM nodes WHERE " + column + " >= ? AND " + column +
           " < ? ORDER BY " + column + (backwards ? " DESC" : "") + " LIMIT " + std::to_string(kRowsPerFetch);
}

const std::string& RowPath(const std::array<std::string, 2>& row) { return row.front(); }

void AddLeaf(Tree::Child& node, std::string_view stored_tail, const std::string& value,
             std::size_t max_bytes) {
    // The size is counted before parsing, so the row that passes the limit is refused unparsed. A
    // tail of 10 bytes with a value of 5 adds 15; the node's own path is not counted.
    node.bytes += stored_tail.size() + value.size();
    if (node.bytes > max_bytes) throw Refusal(Refusal::kTooLarge, "the node is too large to read");
    PlaceNode(node.value, KeysOf(stored_tail), json::parse(value));
}

}  // namespace

// Paths must compare byte by byte, as the C++ comparisons here do, or a prefix would not be one
// unbroken range. PostgreSQL needs the "C" collation for that; SQLite's plain TEXT does so
// already.
Tree::Tree(Sql& sql) : sql_(sql), postgres_(sql.IsPostgres()) {
    const std::string bytewise = sql.IsPostgres() ? "TEXT COLLATE \"C\"" : "TEXT";
    sql.Setup([&] {
        sql.Execute("CREATE TABLE IF NOT EXISTS nodes (path " + bytewise +
                    " PRIMARY KEY, value TEXT NOT NULL, ordering " + bytewise + ")" +
                    (sql.IsPostgres() ? "" : " WITHOUT ROWID"));
        sql.Execute(
            "CREATE INDEX IF NOT EXISTS nodes_ordering ON nodes (ordering) WHERE ordering IS NOT NULL");
    });
}

bool Tree::IsEmpty() { return !sql_.QueryValue("SELECT 1 FROM nodes LIMIT 1"); }

json::value Tree::Get(const Path& path, std::size_t max_bytes) { return Load(path, max_bytes).value; }

constexpr auto kLeafStatement = "SELECT value FROM nodes WHERE path = ?";

// What `GetLeavesSoon` found in this transaction is used first, a remembered absence included;
// otherwise the row is queried. An object has no row at its own path, so it reads as null like a
// missing node.
json::value Tree::GetLeaf(const Path& path) {
    Lock(path);
    const std::string stored = StoredPath(path);
    // Only for a leaf still on its way: the writes deferred since go with the commit.
    const bool this_transaction = leaves_transaction_ == sql_.Transaction();
    if (this_transaction && leaves_coming_.contains(stored)) sql_.Flush();
    std::optional<std::string> value;
    if (const auto found = leaves_.find(stored); found != leaves_.end() && this_transaction) {
        value = found->second;
    } else {
        value = sql_.QueryValue(kLeafStatement, {stored});
    }
    return value ? json::parse(*value) : json::value();
}

void Tree::GetLeavesSoon(std::span<const Path> paths) {
    if (!sql_.Transaction()) return;
    if (leaves_transaction_ != sql_.Transaction()) {
        leaves_.clear();
        leaves_coming_.clear();
    }
    leaves_transaction_ = sql_.Transaction();
    for (const Path& path : paths) {
        Lock(path);
        std::string stored = StoredPath(path);
        if (!leaves_coming_.insert(stored).second) continue;
        // The callback may run after a later `Set`, whichever path that was for. Asked when
        // `sets_` is 4 and answered when it is 5, the row is dropped, and `GetLeaf` then queries
        // for itself.
        sql_.DeferQuery(kLeafStatement, {stored}, 1,
                        [this, stored, sets = sets_](std::vector<std::vector<std::string>>& rows) {
                            leaves_coming_.erase(stored);
                            if (sets != sets_) return;
                            leaves_[stored] = rows.empty() ? std::nullopt : std::optional(rows[0].at(0));
                        });
    }
}

void Tree::SetLocking(bool locking) {
    locking_ = locking;
    // Switching locking on again within one transaction keeps what was read. Under a new
    // transaction number the old locks are gone, so nothing read before may be relied on.
    if (!locking || scanned_transaction_ == sql_.Transaction()) return;
    scanned_transaction_ = sql_.Transaction();
    scanned_.clear();
    scans_coming_.clear();
    set_paths_.clear();
}

// The node itself exclusively, its ancestors shared: two writes meet wherever one lies within the other.
void Tree::Lock(const Path& path) {
    if (!locking_ || !postgres_) return;
    std::vector<std::int64_t> ancestors, node;
    AddLockKeys(path, ancestors, node);
    sql_.Lock(ancestors, node);
}

void Tree::LockAhead(std::span<const Path> paths, std::vector<std::int64_t> first) {
    if (!locking_ || !postgres_) return;
    std::vector<std::int64_t> ancestors;
    for (const Path& path : paths) AddLockKeys(path, ancestors, first);
    sql_.Lock(ancestors, first);
}

// For a/b this adds the keys of the root and of a as shared, and that of a/b as exclusive. A write
// to a/c can go on beside it, while one to a waits. An empty path makes the root itself exclusive.
void Tree::AddLockKeys(const Path& path, std::vector<std::int64_t>& shared,
                       std::vector<std::int64_t>& exclusive) {
    std::string stored = StoredPath({});
    for (const std::string& key : path) {
        shared.push_back(Sql::LockKey(stored));
        stored += StoredKey(key);
    }
    exclusive.push_back(Sql::LockKey(stored));
}

Tree::Child Tree::Load(const Path& path, std::size_t max_bytes) {
    Lock(path);
    Child node{path.empty() ? "" : path.back(), nullptr};
    Scan("path", StoredPath(path), {}, [&](std::string_view tail, const std::string& value) {
        AddLeaf(node, tail, value, max_bytes);
        return true;
    });
    return node;
}

void Tree::Set(const Path& path, const json::value& value) {
    Lock(path);
    const std::string stored = StoredPath(path);
    // Must be asked before `ForgetScanned` drops the rows that the answer comes from.
    const bool was_leaf = IsLeaf(stored);
    ForgetScanned(stored);
    ForgetLeaves(stored);
    ForgetCleared(stored);
    // The usual write replaces one leaf by another.
    if (!value.is_null() && !value.is_object()) {
        const std::string update = "UPDATE nodes SET value = ?, ordering = ? WHERE path = ?";
        // A known leaf is replaced without waiting for the database. Otherwise the count of
        // updated rows decides: 0 means that no plain value is stored here, and the set goes on to
        // delete and insert.
        if (was_leaf) return sql_.Defer(update, {json::serialize(value), OrderingOf(path, value), stored});
        if (sql_.Execute(update, {json::serialize(value), OrderingOf(path, value), stored}) > 0) return;
    }
    sql_.Defer("DELETE FROM nodes WHERE path >= ? AND path < ?", {stored, EndOf(stored)});
    if (value.is_null()) return;

    // A leaf on the way down makes room for children, once in a transaction unless a set puts it back.
    Path walked;
    // For a/b/c this clears a and then a/b, but not c, whose range is already deleted. A later set
    // of a/b/d in the same locked transaction finds both in `cleared_` and sends neither delete
    // again.
    for (const std::string& key : path) {
        if (!walked.empty()) {
            std::string ancestor = StoredPath(walked);
            if (!IsCleared(ancestor)) sql_.Defer("DELETE FROM nodes WHERE path = ?", {ancestor});
            if (cleared_transaction_ == sql_.Transaction()) cleared_.insert(std::move(ancestor));
        }
        walked.push_back(key);
    }
    std::vector<SqlParameter> rows;
    Insert(walked, value, rows);
    InsertRows(rows);
}

// Whether `stored` was cleared of a plain value earlier in this transaction, with nothing set at it or above
// it since. On PostgreSQL only while locking, when no other writer can set it meanwhile.
bool Tree::IsCleared(const std::string& stored) {
    if (!sql_.Transaction() || (postgres_ && !locking_)) return false;
    if (cleared_transaction_ != sql_.Transaction()) {
        cleared_transaction_ = sql_.Transaction();
        cleared_.clear();
    }
    return cleared_.contains(stored);
}

// Paths that share a prefix lie together in the ordered set. Setting a/b forgets a/b and a/b/c but
// keeps a, which still holds no plain value.
void Tree::ForgetCleared(const std::string& stored) {
    for (auto next = cleared_.lower_bound(stored); next != cleared_.end() && next->starts_with(stored);)
        next = cleared_.erase(next);
}

void Tree::ReadAhead(const Path& path) {
    // Without locks another writer could change the rows before they are used.
    if (!locking_) return;
    Lock(path);
    const std::string prefix = StoredPath(path);
    if (Scanned(prefix) || !scans_coming_.insert(prefix).second) return;
    sql_.DeferQuery(ScanStatement("path", false, "value"), {prefix, EndOf(prefix)}, 2,
                    [this, prefix, transaction = scanned_transaction_,
                     since = set_paths_.size()](std::vector<std::vector<std::string>>& rows) {
                        // This test comes first because `since` counts entries of `set_paths_`,
                        // which is emptied for a new transaction; there the number would mean
                        // nothing.
                        if (transaction != scanned_transaction_) return;
                        scans_coming_.erase(prefix);
                        // A set at, within or above the node makes the rows stale, and 512 rows
                        // may not be all of them. Either way nothing is kept, and a later read
                        // queries the node.
                        if (SetSince(since, prefix) || std::ssize(rows) >= kRowsPerFetch) return;
                        std::vector<std::array<std::string, 2>> kept;
                        for (auto& row : rows) kept.push_back({std::move(row.at(0)), std::move(row.at(1))});
                        scanned_.insert_or_assign(prefix, std::move(kept));
                    });
}

// Setting a/b drops the rows kept for a and for a/b/c, and leaves those of a/x. The path is also
// noted for reads still on their way, whose rows cannot be dropped yet.
void Tree::ForgetScanned(const std::string& stored) {
    set_paths_.push_back(stored);
    std::erase_if(scanned_, [&stored](const auto& node) {
        return node.first.starts_with(stored) || stored.starts_with(node.first);
    });
}

bool Tree::SetSince(std::size_t since, const std::string& prefix) const {
    return std::any_of(
        set_paths_.begin() + static_cast<std::ptrdiff_t>(since), set_paths_.end(),
        [&prefix](const std::string& set) { return set.starts_with(prefix) || prefix.starts_with(set); });
}

void Tree::ForgetLeaves(const std::string& stored) {
    ++sets_;
    std::erase_if(leaves_, [&stored](const auto& leaf) {
        return leaf.first.starts_with(stored) || stored.starts_with(leaf.first);
    });
}

// False also means not known: without scanned rows `Set` falls back on the update that reports its
// count. In byte order a row below `stored` would come right after it, so looking at one neighbour
// is enough.
bool Tree::IsLeaf(const std::string& stored) const {
    const auto* rows = Scanned(stored);
    if (!rows) return false;
    const auto row = std::ranges::lower_bound(*rows, stored, {}, RowPath);
    return row != rows->end() && row->front() == stored &&
           (std::next(row) == rows->end() || !std::next(row)->front().starts_with(stored));
}

// `path` serves as a stack and is given back unchanged. A leaf adds three parameters, as
// `InsertRows` counts on.
void Tree::Insert(Path& path, const json::value& value, std::vector<SqlParameter>& rows) {
    if (!value.is_object()) {
        rows.insert(rows.end(), {StoredPath(path), json::serialize(value), OrderingOf(path, value)});
        return;
    }
    for (const auto& [key, child] : value.get_object()) {
        path.emplace_back(key);
        Insert(path, child, rows);
        path.pop_back();
    }
}

// A few rows to a statement, which costs the database about as much as one.
void Tree::InsertRows(std::span<const SqlParameter> rows) {
    constexpr std::size_t kColumns = 3;
    constexpr std::size_t kRowsPerStatement = 16;
    // 40 leaves make 120 parameters, sent as statements of 16, 16 and 8 rows. Without rows nothing
    // is sent.
    for (std::size_t first = 0; first < rows.size(); first += kColumns * kRowsPerStatement) {
        const auto some = rows.subspan(first, std::min(rows.size() - first, kColumns * kRowsPerStatement));
        std::string statement = "INSERT INTO nodes (path, value, ordering) VALUES (?, ?, ?)";
        for (std::size_t row = 1; row < some.size() / kColumns; ++row) statement += ", (?, ?, ?)";
        sql_.Defer(statement, some);
    }
}

void Tree::VisitLeaves(const Path& path,
                       const std::function<void(const Path& leaf, std::size_t bytes)>& visit) {
    Lock(path);
    const std::string stored = StoredPath(path);
    Scan("path", stored, {}, [&](std::string_view tail, const std::string& value) {
        Path leaf = path;
        for (std::string& key : KeysOf(tail)) leaf.push_back(std::move(key));
        visit(leaf, stored.size() + tail.size() + value.size());
        return true;
    });
}

// The rows of one child lie next to each other, so a child is whole once the position changes or
// the scan ends. The size limit is for one child, not for the list.
void Tree::VisitByKey(const Path& list, const Span& span, const Visitor& visit) {
    Lock(list);
    Child child;
    std::string child_position;
    bool wanted = true;
    Scan("path", StoredPath(list), span, [&](std::string_view tail, const std::string& value) {
        if (tail.empty()) return true;  // The node is a leaf itself.
        const std::string_view position = tail.substr(0, tail.find(kPartEnd) + 1);
        if (position != child_position) {
            // The first row has no child before it to hand over. Once the visitor wants no more,
            // the row at hand is not added and the scan stops.
            if (!child_position.empty()) wanted = visit(std::move(child));
            child = {KeysOf(position).front(), nullptr};
            child_position = position;
        }
        if (wanted) AddLeaf(child, tail.substr(position.size()), value, kMaxNodeBytes);
        return wanted;
    });
    // No further row comes to hand over the last child, so that is done here.
    if (wanted && !child_position.empty()) visit(std::move(child));
}

bool Tree::HasIndex(const Path& list, std::string_view field) {
    return list.size() == 1 && IsIndexed(list.front(), field);
}

void Tree::VisitByField(const Path& list, const std::string& field, const Span& span, const Visitor& visit) {
    Lock(list);
    // After the prefix come the value's order and then the child's key, so the last part names the
    // child.
    const auto load = [&](std::string_view position, const auto&) {
        return visit(Load({list.front(), KeysOf(position).back()}));
    };
    // The index alone gives the positions; the leaves come with the children.
    Scan("ordering", StoredPath({list.front(), field}), span, load, "''");
}

// A node's rows also answer for the nodes within it, so the result may hold more than `prefix` and
// callers must narrow it. The pointer lasts until those rows are forgotten or replaced.
const std::vector<std::array<std::string, 2>>* Tree::Scanned(const std::string& prefix) const {
    for (const auto& [node, rows] : scanned_) {
        if (prefix.starts_with(node)) return &rows;
    }
    return nullptr;
}

// Visits the rows whose `column` starts with `prefix`, a few at a time so that stopping early is cheap.
void Tree::Scan(const std::string& column, const std::string& prefix, const Span& span,
                const RowVisitor& visit, const std::string& value) {
    const bool whole = locking_ && column == "path" && span.from.empty() && span.before.empty();
    // Lets the rows that `ReadAhead` asked for arrive, so that `Scanned` can find them.
    if (whole && !scans_coming_.empty()) sql_.Flush();
    if (const auto* rows = whole ? Scanned(prefix) : nullptr) {
        for (auto row = std::ranges::lower_bound(*rows, prefix, {}, RowPath);
             row != rows->end() && row->front().starts_with(prefix); ++row) {
            if (!visit(std::string_view(row->front()).substr(prefix.size()), row->back())) return;
        }
        return;
    }
    const std::string statement = ScanStatement(column, span.backwards, value);
    std::string from = prefix + span.from;
    std::string before = span.before.empty() ? EndOf(prefix) : prefix + span.before;
    while (true) {
        auto rows = sql_.Query<2>(statement, {from, before});
        // 1000 rows come as 512 and 488, and the short fetch ends the loop; exactly 512 take one
        // more fetch, which is empty.
        const bool complete = std::ssize(rows) < kRowsPerFetch;
        for (const auto& [stored, value] : rows) {
            if (!visit(std::string_view(stored).substr(prefix.size()), value)) return;
        }
        if (complete && whole && from == prefix) scanned_.emplace(prefix, std::move(rows));
        if (complete) return;
        // The last row bounds the next fetch. Backwards it becomes the upper bound, which is left
        // out; forwards `EndOf` steps past it, which skips nothing, as a leaf has no rows below
        // it.
        const std::string& last = rows.back().front();
        if (span.backwards) {
            before = last;
        } else {
            from = EndOf(last);
        }
    }
}

}  // namespace koz::server
