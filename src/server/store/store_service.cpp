/*
 * Runs the frames of many connections in shared database transactions and sends their answers once
 * the transaction has succeeded. On the network executor a Door checks and weighs a frame, and
 * Route puts it in its connection's order. Submit carries it to the database executor, where its
 * session is checked and RunBatch takes it with others from jobs_. Answers gather in outbox_, and
 * promised writes of connections that left in owed_farewells_, until the batch is through.
 * NotifyListeners then sends listeners what changed. State shared between executors is atomic or
 * under the connection's mutex; the rest belongs to the database executor.
 */
#include "server/store/store_service.h"

#include <boost/json/serialize.hpp>

#include "server/accounts/secrets.h"
#include "server/frame.h"
#include "server/log.h"
#include "server/rate_limit.h"
#include "server/store/refusal.h"
#include "server/store/store_connection.h"

namespace koz::server {

namespace json = boost::json;

namespace {

// A frame weighs one, plus one for each request and for each `kBytesPerWeight`.
constexpr std::size_t kBytesPerWeight = 16 * 1024;
// Counted per connection, over the frames that neither RunBatch nor ReadAside has taken up yet.
constexpr std::size_t kMaxWaitingWeight = 160;
// Compared before a job is taken, so the last one may carry a batch past it: at 511 one more job
// still joins.
constexpr std::size_t kBatchWeight = 512;
constexpr std::size_t kMaxListeners = 32;
constexpr std::size_t kMaxFarewells = 8;
constexpr std::size_t kMaxClientBytes = 64;
constexpr Millis kSweepInterval = 10 * kSecond;
constexpr Millis kComplaintInterval = 10 * kSecond;
constexpr Millis kEndedSessionMemory = 60 * kSecond;
constexpr double kSecondsPerMinute = 60;

// The result points into the frame, which must outlive it. A missing frame or missing requests
// give an empty array, so callers can loop without asking.
const json::array& RequestsOf(const std::optional<json::object>& frame) {
    static const json::array kNone;
    const json::array* requests = frame ? ArrayField(*frame, "requests") : nullptr;
    return requests ? *requests : kNone;
}

// What is wrong with the shape of a frame, if anything. Its requests are judged one by one.
std::optional<std::string> FaultOf(const std::optional<json::object>& frame) {
    if (!frame) return "the frame is not a JSON object within the limits";
    try {
        OptionalText(*frame, "client");
        OptionalText(*frame, "token");
        const json::array* requests = OptionalArray(*frame, "requests");
        if (requests && !std::ranges::all_of(*requests, &json::value::is_object))
            return "each request is an object";
    } catch (const WrongFieldType& wrong) {
        return wrong.what();
    }
    return std::nullopt;
}

std::int64_t ListenerOf(const json::object& request) {
    const auto id = ReadingFields([&] { return OptionalInteger(request, "listener"); });
    if (!id) throw Refusal(Refusal::kInvalid, "a listener needs its number");
    return *id;
}

}  // namespace

// A connection's end on the network executor. It answers pings itself and hands the rest over.
class StoreService::Door final : public Channel {
public:
    // The limit on written bytes is turned into a rate per second: 600 KB per minute is 614400
    // bytes, or 10240 a second.
    Door(StoreService& service, std::shared_ptr<Peer> peer)
        : service_(service),
          connection_(
              new Connection{.peer = peer,
                             .address = peer->Address(),
                             .written = RateLimit(service.written_bytes_per_minute_ / kSecondsPerMinute,
                                                  service.written_bytes_per_minute_)}) {
        connection_->actor.address = connection_->address;
    }

    // A job without a frame stands for the disconnect. It takes its place behind the frames
    // already routed, so those still run before Run ends the connection.
    ~Door() override { service_.Route({connection_, std::nullopt}); }

    void OnFrame(std::string_view text) override {
        if (refused_) return;
        auto frame = DecodeFrame(text);
        // A frame of 40000 bytes with three requests weighs 1 + 3 + 2 = 6, as the division rounds
        // down.
        const std::size_t weight = 1 + RequestsOf(frame).size() + text.size() / kBytesPerWeight;
        if (const auto fault = FaultOf(frame)) {
            connection_->peer->Send(
                json::serialize(json::object{{"error", Refusal::kInvalid}, {"message", *fault}}));
            return Refuse();
        }
        // With 155 waiting, a frame of weight 5 still fits, and one of weight 6 closes the
        // connection.
        if (connection_->waiting_weight + weight > kMaxWaitingWeight) return Refuse();

        // The time is sent from here at once, without waiting for answers to earlier frames. A
        // frame with other fields, such as a new token, still goes on to the database executor.
        if (!frame->contains("requests")) {
            connection_->peer->Send(json::serialize(json::object{{"now", service_.clock_.Now()}}));
        }
        if (frame->empty()) return;
        // Added before Route, since another thread may take the job up and subtract its weight at
        // once, and the unsigned count would wrap below zero.
        connection_->waiting_weight += weight;
        service_.Route({connection_, std::move(frame), weight});
    }

private:
    // Nothing more is read: a client that sends such frames is not the game, or has lost count.
    void Refuse() {
        refused_ = true;
        connection_->peer->Close();
    }

    StoreService& service_;
    std::shared_ptr<Connection> connection_;
    bool refused_ = false;
};

StoreService::StoreService(Sql& sql, Store& store, SessionLookup look_up, const Config& config,
                           const Clock& clock, Executor& database)
    : sql_(sql),
      store_(store),
      look_up_(std::move(look_up)),
      administrator_(config.administrator),
      written_bytes_per_minute_(config.written_kb_per_minute * 1024.0),
      clock_(clock),
      database_(database) {}

std::unique_ptr<Channel> StoreService::Open(std::shared_ptr<Peer> peer) {
    return std::make_unique<Door>(*this, std::move(peer));
}

// The exchange lets at most one Maintain wait in the queue, however slow the database is. Maintain
// clears the flag as it starts.
void StoreService::Tick() {
    if (!maintenance_posted_.exchange(true)) database_.Post([this] { Maintain(); });
}

// Release calls this with the connection's mutex held, so it only posts. The session is checked
// before the job joins a batch, and the outcome travels with the job until Run uses it.
void StoreService::Submit(Job job) {
    database_.Post([this, job = std::move(job)]() mutable {
        job.session = CheckSession(job.token);
        jobs_.push_back(std::move(job));
        ScheduleBatch();
    });
}

// A session that ends here is forgotten at once; one that another server ends, as soon as its announcement
// is heard.
SessionCheck StoreService::CheckSession(const std::string& token) {
    const Millis now = clock_.Now();
    if (auto known = sessions_.Find(token, now)) return std::move(*known);
    SessionCheck check = look_up_(token, now);
    sessions_.Keep(token, check);
    return check;
}

// Posting instead of running lets jobs that arrive before RunBatch has its turn share its
// transaction.
void StoreService::ScheduleBatch() {
    if (!std::exchange(batch_posted_, true)) database_.Post([this] { RunBatch(); });
}

void StoreService::RunBatch() {
    // Cleared first, as ScheduleBatch does nothing while it is set, and jobs left over by this
    // batch would then get no turn.
    batch_posted_ = false;
    std::vector<Job> jobs;
    for (std::size_t weight = 0; !jobs_.empty() && weight < kBatchWeight; jobs_.pop_front()) {
        jobs.push_back(std::move(jobs_.front()));
        jobs.back().connection->waiting_weight -= jobs.back().weight;
        weight += jobs.back().weight;
    }
    if (!jobs_.empty()) ScheduleBatch();

    std::size_t ran = 0;
    const auto work = [&] {
        // A failed batch leaves owed_farewells_ as it was, so the count starts again at zero and
        // all of them are written anew.
        farewells_written_ = 0;
        WriteOwedFarewells();
        store_.ReadSoon(ReadPaths(jobs));
        // At least one job runs even when the farewells alone hold many locks, or the same jobs
        // would be put back again and again. If three were prepared, those three run whatever they
        // lock, and the fourth runs only while few locks are held.
        const std::size_t prepared = std::max<std::size_t>(1, PrepareWrites(jobs));
        // A transaction that has locked much commits early, and the rest waits for the next.
        for (ran = 0; ran < jobs.size() && (ran < prepared || !sql_.HoldsManyLocks()); ++ran) Run(jobs[ran]);
    };
    try {
        NeedsToWrite(jobs) ? store_.Batch(work) : sql_.Read(work);
        // Reached only when the transaction has succeeded. Before that, the farewells may still
        // have to be written again, and no client may hear of a write that could be undone.
        owed_farewells_.clear();
        for (auto& [connection, frame] : outbox_) Deliver(*connection, std::move(frame));
    } catch (const std::exception& error) {
        // Whether the commit happened is unknown. The clients come back and resend, and the receipts tell.
        Complain(error);
        // Jobs that had not run yet lose their connections too, and setting `ran` to the full size
        // keeps them from being put back.
        for (const Job& job : jobs) End(*job.connection);
        ran = jobs.size();
    }
    // The entries hold plain pointers to connections that `jobs` keeps alive, so none may stay
    // behind for a later batch.
    outbox_.clear();
    // Counted down only after Deliver, so that when Release finds with_writer at zero, the earlier
    // answers have gone out and a read sent aside cannot overtake them. Release expects the mutex
    // to be held.
    for (const Job& job : std::span(jobs).first(ran)) {
        const std::lock_guard lock(job.connection->mutex);
        --job.connection->with_writer;
        Release(*job.connection);
    }
    PutBack(std::span(jobs).subspan(ran));
    // Comes after the answers, so a client gets the answer to its own write before the listener
    // frames that the write causes.
    NotifyListeners();
}

void StoreService::PutBack(std::span<Job> jobs) {
    if (jobs.empty()) return;
    // Going backwards with push_front keeps the order: of jobs 3 and 4, 4 goes in first and 3
    // lands before it. The weight is added again because the next RunBatch will subtract it again.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        job->connection->waiting_weight += job->weight;
        jobs_.push_front(std::move(*job));
    }
    ScheduleBatch();
}

// Each read starts with a look for a plain value at its path.
std::vector<Path> StoreService::ReadPaths(const std::vector<Job>& jobs) {
    std::vector<Path> paths;
    for (const Job& job : jobs) {
        if (job.connection->ended) continue;
        // FaultOf has let through only requests that are objects, which get_object relies on here
        // and in the other loops over requests.
        for (const json::value& request : RequestsOf(job.frame)) {
            const json::value* path = request.get_object().if_contains("path");
            if (Asks(request, "read") && path && path->is_string()) {
                try {
                    paths.push_back(ParsePath(path->get_string()));
                } catch (const Refusal&) {
                    // Its answer says so.
                }
            }
        }
    }
    return paths;
}

// What the writes lock and read goes to the database in one go, as their senders are likely to be signed in.
// A write that then runs as someone else asks again for what it needs.
std::size_t StoreService::PrepareWrites(const std::vector<Job>& jobs) {
    // Counts the jobs gone through, including those skipped for having nothing to prepare, so that
    // RunBatch can use it as an index into the same jobs.
    std::size_t prepared = 0;
    // Beyond this the batch commits early, and the rest comes in the next.
    for (; prepared < jobs.size() && !sql_.HoldsManyLocks(); ++prepared) {
        const Job& job = jobs[prepared];
        if (job.connection->ended || job.session.failed) continue;
        // Built from the job's own session check, because the connection's actor may still be that
        // of an earlier frame until Run calls Identify.
        const Actor actor{.user_id = job.session.user_id,
                          .address = job.connection->actor.address,
                          .is_administrator = IsAdministrator(job.session.user_id)};
        for (const json::value& request : RequestsOf(job.frame)) {
            if (Asks(request, "write")) store_.WriteSoon(actor, request.get_object());
        }
    }
    return prepared;
}

// A missing operation or one that is not text gives false here. Answer refuses it later, with a
// message to the client.
bool StoreService::Asks(const json::value& request, std::string_view operation) {
    const json::value* asked = request.get_object().if_contains("op");
    return asked && asked->is_string() && asked->get_string() == operation;
}

// Foresees each way in which Run may come to write, since the kind of transaction is chosen before
// it starts. Besides requests with values to set, a connection with farewells may end or change
// its user in this batch, and a known client may push out its earlier connection, whose farewells
// then fall due.
bool StoreService::NeedsToWrite(const std::vector<Job>& jobs) const {
    const auto sets = [](const json::value& request) { return request.get_object().contains("set"); };
    return !owed_farewells_.empty() || std::ranges::any_of(jobs, [&](const Job& job) {
        return !job.connection->farewells.empty() || std::ranges::any_of(RequestsOf(job.frame), sets) ||
               (job.frame && by_client_.contains(std::string(TextField(*job.frame, "client").value_or(""))));
    });
}

void StoreService::Run(const Job& job) {
    Connection& connection = *job.connection;
    if (connection.ended) return;
    // Requests whose sender is unknown are not refused: the client comes back and sends them again.
    if (job.frame && !job.session.failed) {
        // The client comes first, so that its earlier connection has ended and owes its farewells
        // before this frame's requests run.
        if (const auto client = TextField(*job.frame, "client")) Introduce(job.connection, *client);
        Identify(connection, job.token, job.session.user_id);
    } else {
        End(connection);
    }
    // Farewells from a changed user, an ended connection or a replaced one are written here, ahead
    // of the requests below, so newer writes are not overwritten by them.
    WriteOwedFarewells();
    if (connection.ended) return;
    Publish(connection);
    AnswerEach(
        job.frame, [&](const json::object& request) { return Answer(connection, request); },
        [&](std::string answer) { outbox_.emplace_back(&connection, std::move(answer)); });
}

// Gives each request its own answer, in order. Only a Refusal becomes an answer; a database error
// passes through and fails the whole batch or read. ReadAnswers uses it too, with its own way to
// read and to collect.
void StoreService::AnswerEach(const std::optional<json::object>& frame,
                              const std::function<json::object(const json::object&)>& answer_to,
                              const std::function<void(std::string)>& send) {
    for (const json::value& request : RequestsOf(frame)) {
        json::object answer;
        const json::value* id = request.get_object().if_contains("id");
        try {
            if (id && !id->is_int64()) throw Refusal(Refusal::kInvalid, "the id is a number");
            answer = answer_to(request.get_object());
        } catch (const Refusal& refusal) {
            answer = {{"error", refusal.code}, {"message", refusal.what()}, {"value", refusal.found}};
        }
        // Requests without an id are answered with 0. One that is not a whole number comes back
        // unchanged beside the refusal, so the client can tell which request was meant.
        answer["id"] = id ? *id : 0;
        send(json::serialize(answer));
    }
}

// A client that comes back has given up its last connection. Ending that one now keeps its stragglers and
// its writes on disconnect from landing after newer writes.
void StoreService::Introduce(const std::shared_ptr<Connection>& connection, std::string_view client) {
    // The client is set once per connection. An empty name or one of more than 64 bytes is passed
    // over without an error, and the connection goes on without one.
    if (!connection->client.empty() || client.empty() || client.size() > kMaxClientBytes) return;
    connection->client = client;
    if (const auto earlier = by_client_.find(connection->client); earlier != by_client_.end()) {
        // The temporary pointer keeps the earlier connection alive while End erases its entry from
        // the map. The new entry is stored afterwards, as End erases by the same name and would
        // take it away.
        End(*std::shared_ptr(earlier->second));
    }
    by_client_[connection->client] = connection;
}

// A connection that is not signed in has no entry here, so the call does nothing, and neither does
// a second one. Empty sets are dropped so that the map holds only sessions in use.
void StoreService::LeaveSession(Connection& connection) {
    const auto found = by_session_.find(connection.session);
    if (found == by_session_.end()) return;
    found->second.erase(&connection);
    if (found->second.empty()) by_session_.erase(found);
}

void StoreService::Identify(Connection& connection, const std::string& token, std::string user_id) {
    if (connection.token != token) {
        LeaveSession(connection);
        connection.token = token;
        connection.session = user_id.empty() ? "" : Sha256(token);
        if (!user_id.empty()) by_session_[connection.session].insert(&connection);
    }
    // The check may have been made just before the session ended.
    if (ended_sessions_.contains(connection.session)) user_id.clear();
    if (connection.actor.user_id == user_id) return;
    // Must come before the actor changes: it copies the actor, and the farewells are to be written
    // as the user who promised them.
    OweFarewells(connection);
    connection.actor.user_id = user_id;
    connection.actor.is_administrator = IsAdministrator(user_id);
    // The listeners refer to the connection's actor and so already read as the new user. NextFrame
    // gives nothing where the result is the same or the new user may not read it.
    for (const auto& [id, entry] : connection.listeners) {
        if (auto frame = entry->second.NextFrame(store_))
            outbox_.emplace_back(&connection, std::move(*frame));
    }
}

bool StoreService::IsAdministrator(const std::string& user_id) const {
    return !user_id.empty() && user_id == administrator_;
}

json::object StoreService::Answer(Connection& connection, const json::object& request) {
    const auto operation = ReadingFields([&] { return OptionalText(request, "op"); });
    if (operation == "read") return store_.Read(connection.actor, Query::Parse(request), kPageBytes);
    if (operation == "write") {
        RequireWritingRoom(connection, request);
        return {{"value", store_.Write(connection.actor, request)}};
    }
    if (operation == "listen") {
        Listen(connection, request);
    } else if (operation == "unlisten") {
        Unlisten(connection, request);
    } else if (operation == "on_disconnect") {
        PromiseFarewell(connection, request);
    } else {
        throw Refusal(Refusal::kInvalid, "unknown operation");
    }
    // AnswerEach adds the id, which is then all that the client hears of a success.
    return {};
}

// A player may write what play needs and much more, but not fill the disk in an afternoon.
void StoreService::RequireWritingRoom(Connection& connection, const json::object& request) {
    if (connection.actor.is_administrator) return;
    const json::object* values = ReadingFields([&] { return OptionalObject(request, "set"); });
    // Measured on the serialized values, before the store judges the write: {"a":1} counts as 7
    // bytes. Without values the write counts as 0 and is left for the store to judge.
    const double bytes = values ? static_cast<double>(json::serialize(*values).size()) : 0;
    if (!connection.written.Allow(clock_.Now(), bytes)) {
        throw Refusal(Refusal::kQuota, "the connection writes too much; wait a minute");
    }
}

// A listener of the same number is replaced, but only by one that works.
void StoreService::Listen(Connection& connection, const json::object& request) {
    const std::int64_t id = ListenerOf(request);
    Query query = Query::Parse(request);
    const auto earlier = connection.listeners.find(id);
    const bool replaces = earlier != connection.listeners.end();
    // A replacement does not count as one more: with 32 listeners a new number is refused, while a
    // known one compares 31 with the limit and passes.
    if (connection.listeners.size() - replaces >= kMaxListeners)
        throw Refusal(Refusal::kTooLarge, "too many listeners");
    const auto send = [&connection](std::string frame) { Deliver(connection, std::move(frame)); };
    // The listener holds references to the connection and its actor, not copies, and must not
    // outlive them. It is added before its first read so that the hash of that frame is kept in
    // the stored entry, where NextFrame will compare it.
    const auto entry = listeners_.Add({id, std::move(query), send, connection.actor});
    try {
        outbox_.emplace_back(&connection, entry->second.FirstFrame(store_));
    } catch (const Refusal&) {
        listeners_.Remove(entry);
        throw;
    }
    // Removed before the map entry is overwritten, since that entry holds the only handle to the
    // earlier listener.
    if (replaces) listeners_.Remove(earlier->second);
    connection.listeners[id] = entry;
}

// A number that is not in use is no error, so a client may repeat the request.
void StoreService::Unlisten(Connection& connection, const json::object& request) {
    const auto listener = connection.listeners.extract(ListenerOf(request));
    if (listener) listeners_.Remove(listener.mapped());
}

void StoreService::PromiseFarewell(Connection& connection, const json::object& request) {
    const json::object* values = ReadingFields([&] { return OptionalObject(request, "set"); });
    if (!values) throw Refusal(Refusal::kInvalid, "a write needs values to set");
    // Works on a copy, so a refusal below leaves the earlier promises as they were. A path
    // promised before gets the new value and is not counted twice: with 8 promised, changing one
    // passes and adding a ninth is refused.
    json::object farewells = connection.farewells;
    for (const auto& [path, value] : *values) farewells[path] = value;
    if (farewells.size() > kMaxFarewells) throw Refusal(Refusal::kTooLarge, "too many writes on disconnect");
    store_.Check(connection.actor, farewells);
    connection.farewells = std::move(farewells);
}

// The exchange empties the connection's promises, so that a later End or change of user cannot owe
// them a second time.
void StoreService::OweFarewells(Connection& connection) {
    if (connection.farewells.empty()) return;
    owed_farewells_.push_back({connection.actor, std::exchange(connection.farewells, {})});
}

// May be called many times in a batch and goes on from where it stopped. The count moves before
// the write, so a refused farewell is not tried again in the same batch.
void StoreService::WriteOwedFarewells() {
    while (farewells_written_ < owed_farewells_.size()) {
        const Farewell& farewell = owed_farewells_[farewells_written_++];
        try {
            store_.Write(farewell.actor, {{"set", farewell.values}});
        } catch (const Refusal&) {
            // No longer allowed, and nobody is left to tell.
        }
    }
}

void StoreService::EndSession(const std::string& digest) {
    sessions_.Forget(digest);
    // Noted even when no connection is signed in with it, because a job whose check was made
    // earlier may still be waiting, and Identify looks here before it trusts that check.
    ended_sessions_.try_emplace(digest, clock_.Now());
    auto signed_in = by_session_.extract(digest);
    if (signed_in.empty()) return;
    for (Connection* connection : signed_in.mapped()) {
        // The connection is signed out but stays open. Its farewells are owed while the actor is
        // still the old user, and Publish follows the change, so that ReadAnswers no longer
        // matches a read aside with the user who is gone.
        OweFarewells(*connection);
        for (const auto& [id, entry] : std::exchange(connection->listeners, {})) listeners_.Remove(entry);
        // The session stays its last, so that a frame checked before it ended cannot sign it in again.
        connection->actor = {.address = connection->actor.address};
        Publish(*connection);
        connection->peer->Send(json::serialize(json::object{{"session", "ended"}}));
    }
    if (!owed_farewells_.empty()) ScheduleBatch();
}

// Repeated calls do nothing, so a second one cannot erase the by_client_ entry of the connection
// that took this one's place. The caller must keep the connection alive and must not hold its
// mutex, which Publish locks.
void StoreService::End(Connection& connection) {
    if (std::exchange(connection.ended, true)) return;
    LeaveSession(connection);
    OweFarewells(connection);
    for (const auto& [id, entry] : std::exchange(connection.listeners, {})) listeners_.Remove(entry);
    connection.peer->Close();
    by_client_.erase(connection.client);
    Publish(connection);
}

void StoreService::NotifyListeners() {
    try {
        // Paths are added to those left from an earlier call that failed, and cleared only after a
        // successful refresh. Listeners already served by then are not sent the same frame twice,
        // as NextFrame compares hashes.
        changed_paths_.merge(store_.TakeChangedPaths());
        // Sessions end before the listeners are looked up, because EndSession removes listeners
        // and `concerned` would otherwise point at erased ones.
        for (const std::string& digest : store_.TakeEndedSessions()) EndSession(digest);
        if (store_.TakeSessionsUnheard()) sessions_.Clear();
        // Most writes concern nobody here, and need no transaction.
        const auto concerned = listeners_.Concerned(changed_paths_);
        if (!concerned.empty()) sql_.Read([&] { StoreListeners::Refresh(store_, concerned); });
        changed_paths_.clear();
    } catch (const std::exception& error) {
        Complain(error);
    }
}

void StoreService::Maintain() {
    maintenance_posted_ = false;
    // Picks up farewells that a failed batch left behind, even if no new frame arrives to start
    // another.
    if (!owed_farewells_.empty()) ScheduleBatch();
    NotifyListeners();
    if (clock_.Now() < next_sweep_) return;
    next_sweep_ = clock_.Now() + kSweepInterval;
    // An ended session is forgotten at the first sweep that finds it at least 60 seconds old, so
    // it may be remembered somewhat longer.
    std::erase_if(ended_sessions_,
                  [this](const auto& ended) { return clock_.Now() - ended.second >= kEndedSessionMemory; });
    try {
        store_.DropExpiredReceipts();
    } catch (const SqlError& error) {
        Complain(error);
    }
}

// Failures within ten seconds of the last logged one are dropped, so a database that stays down
// does not flood the log.
void StoreService::Complain(const std::exception& error) {
    if (clock_.Now() < next_complaint_) return;
    next_complaint_ = clock_.Now() + kComplaintInterval;
    LogFailure("the database", error);
}

}  // namespace koz::server
