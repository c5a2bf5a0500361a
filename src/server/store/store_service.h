#pragma once

#include <atomic>
#include <mutex>
#include <span>

#include "server/channel.h"
#include "server/config.h"
#include "server/executor.h"
#include "server/session_verifier.h"
#include "server/store/session_cache.h"
#include "server/store/store_listeners.h"

namespace koz::server {

// Serves the store to connections. Their requests gather while the database executor is busy and are then
// committed together; answers leave only after the commit. With a reader, a frame of reads alone is read
// on a connection of its own to the database, beside the writes; each connection's frames keep their order.
class StoreService {
public:
    // Whose session a token is, asked of SQL on the database executor.
    using SessionLookup = std::function<SessionCheck(std::string_view token, Millis now)>;
    // Another connection to the same database, with a thread of its own, where reads need not wait for
    // the writes of others. Its `look_up` asks that connection.
    struct Reader {
        Sql& sql;
        Store& store;
        SessionLookup look_up;
        Executor& thread;
    };

    // Takes the administrator and the rate of writing from `config`.
    StoreService(Sql& sql, Store& store, SessionLookup look_up, const Config& config, const Clock& clock,
                 Executor& database);

    // Before the first `Open`. `reader`'s references outlive this.
    void ReadThrough(Reader reader) { reader_.emplace(std::move(reader)); }
    // On the network executor.
    std::unique_ptr<Channel> Open(std::shared_ptr<Peer> peer);
    // From any thread: lets time-outs run, and listeners hear what others have written.
    void Tick();

    // On the database executor: the session of the token with this digest has ended. Every connection
    // that last sent it loses its listeners, has its writes on disconnect made and is told.
    void EndSession(const std::string& digest);

private:
    static constexpr std::size_t kPageBytes = 256 * 1024;  // About, for each answer to a read.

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

    // From the network executor: takes a frame, or the end, to the reader or to the database executor.
    void Route(Job job);
    // Under the connection's lock: sends on the frames held back that may now go, in their order.
    void Release(Connection& connection);
    // The job has a frame.
    bool IsReadAlone(const Connection& connection, const Job& job) const;
    void Submit(Job job);
    // On the reader's thread: reads the frames gathered since the last time in one view of the database,
    // then answers them in a step of their own.
    void ReadAside();
    std::vector<std::optional<std::vector<std::string>>> ReadAnswers(const std::vector<Job>& jobs);
    void AnswerAside(const std::vector<Job>& jobs,
                     const std::vector<std::optional<std::vector<std::string>>>& answers);
    // On the database executor: an answer of a frame that came after a read still with the reader waits
    // for it.
    static void Deliver(Connection& connection, std::string frame);
    // Once a frame has been taken in: whom the connection's reads are read for beside the writes.
    static void Publish(Connection& connection);
    // Answers each request of the frame in turn, refusals too.
    static void AnswerEach(const std::optional<boost::json::object>& frame,
                           const std::function<boost::json::object(const boost::json::object&)>& answer,
                           const std::function<void(std::string)>& send);

    // The rest runs on the database executor.
    SessionCheck CheckSession(const std::string& token);
    void ScheduleBatch();
    void RunBatch();
    void PutBack(std::span<Job> jobs);
    bool NeedsToWrite(const std::vector<Job>& jobs) const;
    static std::vector<Path> ReadPaths(const std::vector<Job>& jobs);
    // Whether the request is an operation of that name.
    static bool Asks(const boost::json::value& request, std::string_view operation);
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
    std::optional<Reader> reader_;
    std::mutex aside_mutex_;
    std::vector<Job> aside_;     // Waiting for the reader, under `aside_mutex_`.
    bool aside_posted_ = false;  // Until the reader has answered what it took, under `aside_mutex_`.

    std::deque<Job> jobs_;
    bool batch_posted_ = false;
    std::vector<std::pair<Connection*, std::string>> outbox_;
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
