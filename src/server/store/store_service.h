#pragma once

#include <atomic>
#include <span>

#include "server/config.h"
#include "server/executor.h"
#include "server/session_verifier.h"
#include "server/store/session_cache.h"
#include "server/store/store_listeners.h"

namespace koz::server {

// Serves the store to connections. Their requests gather while the database executor is busy and are then
// committed together; answers leave only after the commit.
class StoreService {
public:
    // Whose session a token is, asked of SQL on the database executor.
    using SessionLookup = std::function<SessionCheck(std::string_view token, Millis now)>;

    // Takes the administrator and the rate of writing from `config`.
    StoreService(Sql& sql, Store& store, SessionLookup look_up, const Config& config, const Clock& clock,
                 Executor& database);

    // On the network executor.
    std::unique_ptr<Channel> Open(std::shared_ptr<Peer> peer);
    // From any thread: lets time-outs run, and listeners hear what others have written.
    void Tick();

    // On the database executor: the session of the token with this digest has ended. Every connection
    // that last sent it loses its listeners, has its writes on disconnect made and is told.
    void EndSession(const std::string& digest);

private:
    class Door;
    struct Connection;
    // One frame of a connection, or its end.
    struct Job {
        std::shared_ptr<Connection> connection;
        std::optional<boost::json::object> frame;
        std::size_t weight = 0;
        std::string token{};
        SessionCheck session{};
    };
    // A write on disconnect.
    struct Farewell {
        Actor actor;
        boost::json::object values;
    };

    void Submit(Job job);

    // The rest runs on the database executor.
    SessionCheck CheckSession(const std::string& token);
    void ScheduleBatch();
    void RunBatch();
    void PutBack(std::span<Job> jobs);
    bool NeedsToWrite(const std::vector<Job>& jobs) const;
    static std::vector<Path> ReadPaths(const std::vector<Job>& jobs);
    // Returns how many of the jobs, from the first, are prepared.
    std::size_t PrepareWrites(const std::vector<Job>& jobs);
    void Run(const Job& job);
    void Introduce(const std::shared_ptr<Connection>& connection, std::string_view client);
    // Takes the connection out of `by_session_`, where it may be.
    void LeaveSession(Connection& connection);
    void Identify(Connection& connection, const std::string& token, std::string user_id);
    bool IsAdministrator(const std::string& user_id) const;
    boost::json::object Answer(Connection& connection, const boost::json::object& request);
    void RequireWritingRoom(Connection& connection, const boost::json::object& request);
    void Listen(Connection& connection, const boost::json::object& request);
    void Unlisten(Connection& connection, const boost::json::object& request);
    void PromiseFarewell(Connection& connection, const boost::json::object& request);
    void OweFarewells(Connection& connection);
    void WriteOwedFarewells();
    void End(Connection& connection);
    void NotifyListeners();
    void Maintain();
    void Complain(const std::exception& error);

    Sql& sql_;
    Store& store_;
    const SessionLookup look_up_;
    const std::string administrator_;
    const double written_bytes_per_minute_;
    const Clock& clock_;
    Executor& database_;
    std::atomic<bool> maintenance_posted_ = false;

    std::deque<Job> jobs_;
    bool batch_posted_ = false;
    std::vector<std::pair<std::shared_ptr<Peer>, std::string>> outbox_;
    std::vector<Farewell> owed_farewells_;  // Kept until a batch with them has been committed.
    std::size_t farewells_written_ = 0;
    std::unordered_map<std::string, std::shared_ptr<Connection>> by_client_;
    std::unordered_map<std::string, std::set<Connection*>> by_session_;  // Those signed in, by digest.
    std::unordered_map<std::string, Millis> ended_sessions_;  // Lately, for the requests checked before.
    SessionCache sessions_;
    StoreListeners listeners_;
    std::set<std::string> changed_paths_;
    Millis next_sweep_ = 0;
    Millis next_complaint_ = 0;
};

}  // namespace koz::server
