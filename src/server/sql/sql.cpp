#include "server/sql/sql.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>

namespace koz::server {
namespace {

constexpr std::int64_t kSetupLock = 0x4b6f7a;
constexpr std::int64_t kEverythingLock = kSetupLock + 1;
// PostgreSQL has room for 64 locks for each connection, lent to the transactions that need more.
constexpr std::size_t kMaxLocks = 256;
// Few enough that their answers fit in what the socket holds, so that neither end waits for the other.
constexpr std::size_t kMaxDeferred = 64;

constexpr std::array kSqliteSettings = {"PRAGMA busy_timeout = 10000", "PRAGMA journal_mode = WAL",
                                        "PRAGMA synchronous = FULL", "PRAGMA cache_size = -65536",
                                        "PRAGMA mmap_size = 2000000000"};
// The time-outs keep a server that hangs inside a transaction from stopping the others.
constexpr auto kApplicationName = "koz";
constexpr std::array kPostgresSettings = {
    "SET client_min_messages = error", "SET client_encoding = 'UTF8'",
    "SET application_name = 'koz'",    "SET synchronous_commit = on",
    "SET lock_timeout = '10s'",        "SET idle_in_transaction_session_timeout = '10s'"};

// `what()` would add the statement's parameters, which may be secrets.
std::string FirstLine(const soci::soci_error& error) {
    const std::string message = error.get_error_message();
    return message.substr(0, message.find('\n'));
}

// The cause alone. PostgreSQL puts the host before it, and there a badly escaped password may end up.
std::string WhyNotOpened(const soci::soci_error& error) {
    constexpr std::string_view kLead = " failed: ";
    const std::string message = error.get_error_message();
    const std::size_t lead = message.find(kLead);
    if (lead == message.npos) return FirstLine(error);
    const std::size_t cause = lead + kLead.size();
    return message.substr(cause, message.find('\n', cause) - cause);
}

// Without a limit, a host that takes the connection and says nothing is waited for without end.
std::string WithConnectTimeout(const std::string& url) {
    if (url.find("connect_timeout=") != url.npos) return url;
    return url + (url.find('?') == url.npos ? '?' : '&') + "connect_timeout=5";
}

// Variables that a prepared statement stays bound to.
struct Slots {
    explicit Slots(std::size_t count) : texts(count), states(count, soci::i_ok) {}

    std::vector<std::string> texts;
    std::vector<soci::indicator> states;
};

class Prepared {
public:
    Prepared(soci::session& session, const std::string& text, std::size_t parameters, std::size_t columns)
        : inputs_(parameters), outputs_(columns), statement_(session) {
        for (std::size_t i = 0; i < parameters; ++i) {
            statement_.exchange(soci::use(inputs_.texts[i], inputs_.states[i]));
        }
        for (std::size_t i = 0; i < columns; ++i) {
            statement_.exchange(soci::into(outputs_.texts[i], outputs_.states[i]));
        }
        statement_.alloc();
        statement_.prepare(NumberPlaceholders(text, ":p"));  // SOCI wants them named.
        statement_.define_and_bind();
    }

    std::int64_t Run(std::span<const SqlParameter> parameters,
                     const std::function<void(std::span<std::string>)>& on_row) {
        for (std::size_t i = 0; const SqlParameter& parameter : parameters) {
            inputs_.texts.at(i) = parameter.text.value_or("");
            inputs_.states.at(i++) = parameter.text ? soci::i_ok : soci::i_null;
        }
        bool has_row = statement_.execute(true);
        if (!on_row) return statement_.get_affected_rows();
        for (; has_row; has_row = statement_.fetch()) {
            on_row(outputs_.texts);
            for (std::string& text : outputs_.texts) text.clear();
        }
        return 0;
    }

private:
    Slots inputs_;
    Slots outputs_;
    soci::statement statement_;
};

}  // namespace

struct Sql::Connection {
    // SOCI does not export the type information that the sanitizer would check this cast against.
    [[gnu::no_sanitize("vptr")]] PGconn* Postgres() {
        return static_cast<soci::postgresql_session_backend*>(session.get_backend())->conn_;
    }

    soci::session session;
    std::unordered_map<std::string, Prepared> statements;
    Pipeline pipeline;
    bool listening = false;
    std::optional<std::string> data_version;
    std::set<std::string> peers;  // The connections of the servers at the last roll call.
    std::chrono::steady_clock::time_point next_roll_call{};
};

Sql::Sql(std::string location) : location_(std::move(location)) {
    if (!IsPostgres() &&
        (location_.find("://") != std::string::npos || location_.find('"') != std::string::npos)) {
        throw SqlError("a database is a postgresql:// URL or the name of an SQLite file");
    }
    Open();
}

Sql::~Sql() = default;

bool Sql::IsPostgresUrl(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

Sql::Connection& Sql::Open() {
    if (connection_ && IsPostgres() && PQstatus(connection_->Postgres()) != CONNECTION_OK) {
        if (in_transaction_) throw SqlError("the connection to the database is lost");
        connection_.reset();
    }
    if (connection_) return *connection_;
    try {
        auto fresh = std::make_unique<Connection>();
        if (IsPostgres()) {
            // The parser's own complaint would quote the URL, password included.
            PQconninfoOption* options = PQconninfoParse(location_.c_str(), nullptr);
            if (!options) throw SqlError("the database URL is malformed");
            PQconninfoFree(options);
            fresh->session.open(*soci::factory_postgresql(), WithConnectTimeout(location_));
            for (const char* setting : kPostgresSettings) fresh->session << setting;
        } else {
            fresh->session.open(*soci::factory_sqlite3(), "db=\"" + location_ + '"');
            for (const char* setting : kSqliteSettings) fresh->session << setting;
        }
        connection_ = std::move(fresh);
    } catch (const soci::soci_error& error) {
        throw SqlError("the database cannot be opened: " + WhyNotOpened(error));
    }
    return *connection_;
}

std::int64_t Sql::Run(const std::string& statement, std::span<const SqlParameter> parameters,
                      std::size_t columns, const RowHandler& on_row) {
    if (!deferred_.empty()) {
        Pipeline::Statement last{statement, {}};
        for (const SqlParameter& parameter : parameters) last.parameters.push_back(parameter.text);
        Pipeline::Result answer = Send(std::move(last));
        if (!on_row) return answer.changed;
        for (std::vector<std::string>& row : answer.rows) {
            row.resize(columns);
            on_row(row);
        }
        return 0;
    }
    Connection& connection = Open();
    if (IsPostgres()) ++round_trips_;
    try {
        auto& prepared =
            connection.statements
                .try_emplace(statement, connection.session, statement, parameters.size(), columns)
                .first->second;
        return prepared.Run(parameters, on_row);
    } catch (const soci::soci_error& error) {
        // SOCI cannot run a statement again once it has failed.
        connection.statements.erase(statement);
        throw SqlError(FirstLine(error));
    }
}

std::int64_t Sql::Execute(const std::string& statement, Parameters parameters) {
    return Run(statement, Span(parameters), 0, nullptr);
}

void Sql::Defer(const std::string& statement, Parameters parameters) { Queue(statement, Span(parameters)); }

void Sql::Queue(std::string statement, std::span<const SqlParameter> parameters) {
    if (!IsPostgres() || !in_transaction_) {
        Run(statement, parameters, 0, nullptr);
        return;
    }
    Pipeline::Statement& deferred = deferred_.emplace_back(std::move(statement));
    for (const SqlParameter& parameter : parameters) deferred.parameters.push_back(parameter.text);
    if (deferred_.size() >= kMaxDeferred) Send(std::nullopt);
}

void Sql::DeferQuery(const std::string& statement, Parameters parameters, std::size_t columns,
                     Pipeline::RowsHandler on_rows) {
    if (!IsPostgres() || !in_transaction_) {
        std::vector<std::vector<std::string>> rows;
        Run(statement, Span(parameters), columns, [&rows](std::span<std::string> row) {
            rows.emplace_back(std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
        });
        return on_rows(rows);
    }
    deferred_queries_.emplace_back(deferred_.size(), std::move(on_rows));
    Queue(statement, Span(parameters));
}

Pipeline::Result Sql::Send(std::optional<Pipeline::Statement> last) {
    std::vector<Pipeline::Statement> statements = std::exchange(deferred_, {});
    const auto queries = std::exchange(deferred_queries_, {});
    if (last) statements.push_back(std::move(*last));
    Connection& connection = Open();
    ++round_trips_;
    std::vector<Pipeline::Result> answers = connection.pipeline.Run(connection.Postgres(), statements);
    for (const auto& [place, on_rows] : queries) on_rows(answers.at(place).rows);
    return answers.empty() ? Pipeline::Result() : std::move(answers.back());
}

std::optional<std::string> Sql::QueryValue(const std::string& statement, Parameters parameters) {
    auto rows = Query<1>(statement, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

void Sql::Write(const std::function<void()>& work) {
    Transact(IsPostgres() ? "BEGIN" : "BEGIN IMMEDIATE", work);
}

void Sql::Setup(const std::function<void()>& work) {
    Write([this, &work] {
        Lock({}, kSetupLock);
        work();
    });
}

void Sql::Lock(std::span<const std::int64_t> shared, std::int64_t exclusive) {
    Lock(shared, std::span(&exclusive, 1));
}

void Sql::Lock(std::span<const std::int64_t> shared, std::span<const std::int64_t> exclusive) {
    if (!IsPostgres() || !in_transaction_) return;
    if (const auto everything = held_.find(kEverythingLock); everything != held_.end() && everything->second)
        return;
    std::vector<std::int64_t> wanted;
    std::string statement;
    const auto want = [&](std::int64_t key, bool is_exclusive) {
        const auto [held, added] = held_.try_emplace(key, is_exclusive);
        if (!added && (held->second || !is_exclusive)) return;
        held->second = is_exclusive;
        wanted.push_back(key);
        statement += statement.empty() ? "SELECT " : ", ";
        statement += is_exclusive ? "pg_advisory_xact_lock(?)" : "pg_advisory_xact_lock_shared(?)";
    };
    // Every writer holds this one shared, so that a writer with too many locks for the database's table of
    // them, or for one statement, can take it instead.
    if (held_.size() + shared.size() + exclusive.size() > kMaxLocks) {
        want(kEverythingLock, true);
    } else {
        want(kEverythingLock, false);
        // A key wanted both ways is taken exclusively only: two writers that each held it shared while
        // waiting for it exclusively would wait for each other.
        for (const std::int64_t key : shared) {
            if (std::ranges::find(exclusive, key) == exclusive.end()) want(key, false);
        }
        for (const std::int64_t key : exclusive) want(key, true);
    }
    if (wanted.empty()) return;
    // The keys travel in one statement, in the order given. What the transaction reads next is read once
    // they are all held.
    const std::vector<SqlParameter> parameters(wanted.begin(), wanted.end());
    Queue(statement, parameters);
}

bool Sql::HoldsManyLocks() const { return held_.size() >= kMaxLocks / 2; }

std::int64_t Sql::LockKey(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return static_cast<std::int64_t>(hash);
}

void Sql::Read(const std::function<void()>& work) {
    Transact(IsPostgres() ? "BEGIN ISOLATION LEVEL REPEATABLE READ" : "BEGIN", work);
}

// On PostgreSQL, the transaction begins with its first statement, and the commit goes with the statements
// deferred last and the announcements after it.
void Sql::Transact(const std::string& begin, const std::function<void()>& work) {
    if (in_transaction_) return work();
    if (IsPostgres()) {
        Open();  // A connection lost since the last transaction is replaced now, not within this one.
    } else {
        Execute(begin);
    }
    in_transaction_ = true;
    ++transactions_;
    if (IsPostgres()) Defer(begin);
    try {
        work();
        if (IsPostgres() && deferred_.size() == 1 && deferred_.front().text == begin &&
            after_commit_.empty()) {
            deferred_.clear();  // Nothing was asked.
            deferred_queries_.clear();
        } else if (IsPostgres()) {
            Defer("COMMIT");
            deferred_.insert(deferred_.end(), after_commit_.begin(), after_commit_.end());
            after_commit_.clear();
            Send(std::nullopt);
        } else {
            Execute("COMMIT");
        }
        in_transaction_ = false;
        held_.clear();
    } catch (...) {
        in_transaction_ = false;
        held_.clear();
        deferred_.clear();
        deferred_queries_.clear();
        after_commit_.clear();
        try {
            connection_->session.rollback();
        } catch (const soci::soci_error&) {
            // The engine has undone the transaction by itself.
        }
        throw;
    }
}

void Sql::Announce(const std::string& message) {
    if (IsPostgres()) QueryValue("SELECT pg_notify('koz', ?)", {message});
}

void Sql::AnnounceAfterCommit(const std::string& message) {
    if (!IsPostgres()) return;
    if (!in_transaction_) return Announce(message);
    after_commit_.push_back({"SELECT pg_notify('koz', ?)", {message}, true});
}

std::optional<std::vector<Announcement>> Sql::Announcements() {
    std::vector<Announcement> messages;
    if (!IsPostgres()) {
        const auto version = QueryValue("PRAGMA data_version");
        if (std::exchange(connection_->data_version, version) != version) return std::nullopt;
        return messages;
    }
    if (!Open().listening) {
        Execute("LISTEN koz");
        connection_->listening = true;
        connection_->peers.clear();
        return std::nullopt;
    }
    if (SomePeerHasLeft()) return std::nullopt;
    PGconn* postgres = connection_->Postgres();
    PQconsumeInput(postgres);
    while (PGnotify* notice = PQnotifies(postgres)) {
        messages.push_back({notice->be_pid, notice->extra});
        PQfreemem(notice);
    }
    return messages;
}

// A server announces its writes after their commit, so one that has just left may have left some unsaid.
bool Sql::SomePeerHasLeft() {
    constexpr auto kRollCallInterval = std::chrono::seconds(1);
    const auto now = std::chrono::steady_clock::now();
    if (now < connection_->next_roll_call) return false;
    connection_->next_roll_call = now + kRollCallInterval;
    std::set<std::string> present;
    for (auto& [pid] : Query<1>("SELECT pid FROM pg_stat_activity WHERE application_name = ? AND datname = "
                                "current_database()",
                                {std::string_view(kApplicationName)})) {
        present.insert(std::move(pid));
    }
    const bool left = !std::ranges::includes(present, connection_->peers);
    connection_->peers = std::move(present);
    return left;
}

std::int64_t Sql::Sender() { return IsPostgres() ? PQbackendPID(Open().Postgres()) : 0; }

namespace {

// After each commit, with the pages that the log holds since it was last written from its start.
int OnCommit(void* aside, sqlite_api::sqlite3* database, const char* name, int pages) {
    auto& checkpoints = *static_cast<Checkpoints*>(aside);
    if (pages >= checkpoints.limits.max_pages) {
        sqlite_api::sqlite3_wal_checkpoint_v2(database, name, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    } else if (pages >= checkpoints.limits.pages_per_copy) {
        checkpoints.Ask();
    }
    return SQLITE_OK;
}

}  // namespace

void Sql::CheckpointAside(Checkpoints::Limits limits) {
    if (IsPostgres() || location_ == kInMemory || checkpoints_) return;
    checkpoints_ = std::make_unique<Checkpoints>(location_, limits);
    sqlite_api::sqlite3_wal_hook(
        static_cast<soci::sqlite3_session_backend*>(Open().session.get_backend())->conn_, &OnCommit,
        checkpoints_.get());
}

std::string NumberPlaceholders(const std::string& statement, std::string_view prefix) {
    std::string numbered;
    int count = 0;
    for (const char letter : statement) {
        if (letter == '?') {
            numbered.append(prefix).append(std::to_string(++count));
        } else {
            numbered += letter;
        }
    }
    return numbered;
}

}  // namespace koz::server
