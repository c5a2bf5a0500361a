#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/sql/checkpoints.h"
#include "server/sql/pipeline.h"

namespace koz::server {

// A statement failed or the database is out of reach. The text is one line and holds no parameter or URL.
struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value of one `?`. It travels as text, which both engines convert to the column's type, so it must
// be UTF-8 without NUL.
struct SqlParameter {
    SqlParameter(std::nullopt_t) {}
    SqlParameter(std::int64_t number) : text(std::to_string(number)) {}
    SqlParameter(std::string value) : text(std::move(value)) {}
    SqlParameter(std::string_view value) : text(value) {}

    std::optional<std::string> text;
};

// A message of `Sql::Announce`.
struct Announcement {
    std::int64_t sender;
    std::string text;
};

// Each `?` of `statement` in turn as `prefix` and its number from 1, as SOCI (":p") and libpq ("$") want
// them.
std::string NumberPlaceholders(const std::string& statement, std::string_view prefix);

// One connection to SQLite or PostgreSQL, for one thread at a time. A statement is prepared once and kept,
// a commit is durable, and a lost connection is opened again by the next call. Failures throw `SqlError`.
class Sql {
public:
    using Parameters = std::initializer_list<SqlParameter>;
    static constexpr auto kInMemory = ":memory:";  // Private to its connection.

    // `location` is a postgresql:// URL, `kInMemory` or the name of an SQLite file.
    explicit Sql(std::string location);
    ~Sql();

    bool IsPostgres() const { return IsPostgresUrl(location_); }
    static bool IsPostgresUrl(std::string_view location);

    // Returns the number of rows changed.
    std::int64_t Execute(const std::string& statement, Parameters parameters = {});
    // Inside a transaction: an `Execute` whose answer nobody waits for. PostgreSQL receives it together with
    // the next statement, or with the commit, in one round trip; a failure fails that one or the commit.
    void Defer(const std::string& statement, Parameters parameters = {});
    void Defer(const std::string& statement, std::span<const SqlParameter> parameters) {
        Queue(statement, parameters);
    }
    // The same for a query of so many columns, whose rows go to `on_rows` once they have come.
    void DeferQuery(const std::string& statement, Parameters parameters, std::size_t columns,
                    Pipeline::RowsHandler on_rows);
    // Which transaction is under way, or 0 outside one.
    std::uint64_t Transaction() const { return in_transaction_ ? transactions_ : 0; }
    // How often PostgreSQL has been waited for on this connection: a batch's cost is mostly its round trips.
    std::uint64_t RoundTrips() const { return round_trips_; }
    // Sends what has been deferred, if anything.
    void Flush() {
        if (!deferred_.empty()) Send(std::nullopt);
    }

    // Every column comes as text, NULL as "":
    //   for (const auto& [id, name] : sql.Query<2>("SELECT id, name FROM pets WHERE age > ?", {age}))
    template <std::size_t Columns>
    std::vector<std::array<std::string, Columns>> Query(const std::string& statement,
                                                        Parameters parameters = {}) {
        std::vector<std::array<std::string, Columns>> rows;
        Run(statement, Span(parameters), Columns, [&rows](std::span<std::string> row) {
            std::move(row.begin(), row.end(), rows.emplace_back().begin());
        });
        return rows;
    }

    // The first column of the first row.
    std::optional<std::string> QueryValue(const std::string& statement, Parameters parameters = {});

    // Runs `work` as one transaction, undone if it throws. On PostgreSQL, writers wait only for the `Lock`s
    // of others; on SQLite they take turns.
    void Write(const std::function<void()>& work);
    // A `Write` that waits for the other servers' `Setup`s: for creating tables, which servers may do
    // together.
    void Setup(const std::function<void()>& work);
    // Inside `Write`: waits until no other transaction holds `exclusive`, nor any of `shared` exclusively,
    // and keeps them to the end of the transaction. What `work` reads under a lock holds until it commits.
    // Keys that it already holds cost nothing. SQLite needs none of this.
    void Lock(std::span<const std::int64_t> shared, std::int64_t exclusive);
    // The same for several keys held exclusively, taken in the order given.
    void Lock(std::span<const std::int64_t> shared, std::span<const std::int64_t> exclusive);
    // Whether the transaction had better commit soon: past a limit, a writer locks everything instead.
    bool HoldsManyLocks() const;
    // The same key for the same name on every server.
    static std::int64_t LockKey(std::string_view name);
    // Runs `work` on one unchanging view of the database.
    void Read(const std::function<void()>& work);

    // Tells the other connections to this database: when the transaction commits, or at once outside one.
    void Announce(const std::string& message);
    // The same just after the transaction has committed, outside it. A failure goes unnoticed.
    void AnnounceAfterCommit(const std::string& message);
    // What the connections, this one too, have announced since the last call; nothing at all when some of it
    // may be missing, as when a connection has gone since the last look. SQLite carries no messages, so there
    // that is the answer whenever another program has written.
    std::optional<std::vector<Announcement>> Announcements();
    // This connection among the senders of announcements.
    std::int64_t Sender();

    // On an SQLite file: from now on the log of this connection's commits is copied into the database by
    // `Checkpoints`, on a thread of its own, once it holds `limits.pages_per_copy`. Past `limits.max_pages`
    // a commit copies it itself, waiting for the readers that still need it, so that the log stays bounded.
    void CheckpointAside(Checkpoints::Limits limits = {});
    // Null unless checkpoints are made aside.
    const Checkpoints* CheckpointsAside() const { return checkpoints_.get(); }

private:
    struct Connection;
    using RowHandler = std::function<void(std::span<std::string>)>;

    static std::span<const SqlParameter> Span(Parameters parameters) {
        return {parameters.begin(), parameters.size()};
    }
    Connection& Open();
    std::int64_t Run(const std::string& statement, std::span<const SqlParameter> parameters,
                     std::size_t columns, const RowHandler& on_row);
    void Transact(const std::string& begin, const std::function<void()>& work);
    void Queue(std::string statement, std::span<const SqlParameter> parameters);
    // Sends what has been deferred, with `last` after it, and gives the answer to `last`.
    Pipeline::Result Send(std::optional<Pipeline::Statement> last);
    bool SomePeerHasLeft();

    std::string location_;
    std::unique_ptr<Connection> connection_;
    bool in_transaction_ = false;
    std::uint64_t transactions_ = 0;
    std::uint64_t round_trips_ = 0;
    std::unordered_map<std::int64_t, bool> held_;  // Whether each lock of the transaction is exclusive.
    std::vector<Pipeline::Statement> deferred_;
    std::vector<std::pair<std::size_t, Pipeline::RowsHandler>> deferred_queries_;  // By place in `deferred_`.
    std::vector<Pipeline::Statement> after_commit_;
    std::unique_ptr<Checkpoints> checkpoints_;  // Destroyed before the connection.
};

}  // namespace koz::server
