#pragma once

#include <boost/json/value.hpp>
#include <functional>
#include <set>

#include "server/sql/sql.h"
#include "server/store/path.h"

namespace koz::server {

// A run of a node's children, as positions: a child's `StoredKey`, led by the `StoredOrder` of its ordering
// value when there is one. An empty text leaves that side open.
struct Span {
    std::string from{};
    std::string before{};
    bool backwards = false;
};

// The JSON tree in SQL, one row for each leaf, so that a write touches only what it changes.
// It knows neither rules nor transactions.
class Tree {
public:
    struct Child {
        std::string key;
        boost::json::value value;
        std::size_t bytes = 0;
    };
    // Returns whether it wants another.
    using Visitor = std::function<bool(Child)>;

    // No one node larger than this is read; the attempt is refused.
    static constexpr std::size_t kMaxNodeBytes = 8 * 1024 * 1024;

    explicit Tree(Sql& sql);

    // While on, inside `Sql::Write`, each node that the tree reads or sets stays locked to the commit: what
    // was read still holds when the transaction writes. Writes below a node and above it wait for each other.
    // What one write of a transaction read locked serves the next ones too.
    void SetLocking(bool locking);
    // While locking: locks these nodes as reading or setting them would, together with the keys in `first`,
    // all in one go.
    void LockAhead(std::span<const Path> paths, std::vector<std::int64_t> first);
    // While locking: reads the node whole together with the next statement, for the reads within it. A node
    // already read, or on its way, is not asked for again.
    void ReadAhead(const Path& path);

    bool IsEmpty();
    // Null when the node is missing.
    boost::json::value Get(const Path& path, std::size_t max_bytes = kMaxNodeBytes);
    // Null unless the node holds a plain value.
    boost::json::value GetLeaf(const Path& path);
    // Inside a transaction: asks for the plain values at these paths together with the next statement, for
    // `GetLeaf` to find in that transaction unless a write changes them.
    void GetLeavesSoon(std::span<const Path> paths);
    // `value` has valid keys and holds no array, null or empty object.
    void Set(const Path& path, const boost::json::value& value);

    void VisitByKey(const Path& list, const Span& span, const Visitor& visit);
    // Each stored value at or below `path`, with the bytes that its row takes.
    void VisitLeaves(const Path& path, const std::function<void(const Path& leaf, std::size_t bytes)>& visit);
    static bool HasIndex(const Path& list, std::string_view field);
    // Only for an indexed field, and without the children that lack it.
    void VisitByField(const Path& list, const std::string& field, const Span& span, const Visitor& visit);

private:
    using RowVisitor = std::function<bool(std::string_view position, const std::string& value)>;

    void Lock(const Path& path);
    static void AddLockKeys(const Path& path, std::vector<std::int64_t>& shared,
                            std::vector<std::int64_t>& exclusive);
    // The rows of a node scanned whole in this locked write, or null.
    const std::vector<std::array<std::string, 2>>* Scanned(const std::string& prefix) const;
    // Whether what was scanned shows a plain value stored at `stored`.
    bool IsLeaf(const std::string& stored) const;
    // `stored` is being set: what was found at it, within it or above it no longer holds.
    void ForgetLeaves(const std::string& stored);
    void ForgetScanned(const std::string& stored);
    // Whether a node set since the `since`th set of the transaction lies within `prefix` or above it.
    bool SetSince(std::size_t since, const std::string& prefix) const;
    Child Load(const Path& path, std::size_t max_bytes = kMaxNodeBytes);
    bool IsCleared(const std::string& stored);
    void ForgetCleared(const std::string& stored);
    // Adds the path, value and ordering of each leaf of `value`.
    static void Insert(Path& path, const boost::json::value& value, std::vector<SqlParameter>& rows);
    void InsertRows(std::span<const SqlParameter> rows);
    void Scan(const std::string& column, const std::string& prefix, const Span& span, const RowVisitor& visit,
              const std::string& value = "value");

    Sql& sql_;
    const bool postgres_;
    bool locking_ = false;
    // Nodes on the way down to a set of this transaction, which therefore hold no plain value, by stored
    // path.
    std::set<std::string> cleared_;
    std::uint64_t cleared_transaction_ = 0;
    // While locking, what the tree reads holds until it is set, so a node once read whole is not read again,
    // nor is any node within it, in the transaction of that number. By stored path.
    std::map<std::string, std::vector<std::array<std::string, 2>>> scanned_;
    std::uint64_t scanned_transaction_ = 0;
    std::set<std::string> scans_coming_;  // Read ahead, their rows still on their way.
    std::vector<std::string> set_paths_;  // In that transaction, in turn.
    // What `GetLeavesSoon` found, in the transaction of that number, by stored path; null for no plain value.
    std::map<std::string, std::optional<std::string>> leaves_;
    std::uint64_t leaves_transaction_ = 0;
    std::uint64_t sets_ = 0;               // So that a value found before a set is not kept after it.
    std::set<std::string> leaves_coming_;  // Asked for in that transaction, their rows still on their way.
};

}  // namespace koz::server
