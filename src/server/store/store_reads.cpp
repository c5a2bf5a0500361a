// The order of a connection's frames, and the reads that go beside the writes.
//
// A frame of reads alone goes to the reader once every earlier frame of its connection has been answered,
// so that it sees what they wrote, as it sees every commit that was answered before it came. The frames
// after it wait until the reader has its view of the database, so that it sees none of their writes; they
// may then be written meanwhile, but their answers wait for the read's, and so do the frames of its
// listeners.
#include <boost/json/serialize.hpp>

#include "server/frame.h"
#include "server/log.h"
#include "server/store/refusal.h"
#include "server/store/store_connection.h"

namespace koz::server {

namespace json = boost::json;

void StoreService::Route(Job job) {
    Connection& connection = *job.connection;
    job.token = job.frame ? TextField(*job.frame, "token").value_or("") : "";
    const std::lock_guard lock(connection.mutex);
    connection.held.push_back(std::move(job));
    Release(connection);
}

void StoreService::Release(Connection& connection) {
    for (; !connection.held.empty(); connection.held.pop_front()) {
        Job& next = connection.held.front();
        if (reader_ && next.frame && IsReadAlone(connection, next)) {
            if (connection.with_writer > 0 || !connection.after_aside.empty()) return;
            ++connection.aside;
            ++connection.aside_unseen;
            const std::lock_guard lock(aside_mutex_);
            aside_.push_back(std::move(next));
            if (!std::exchange(aside_posted_, true)) reader_->thread.Post([this] { ReadAside(); });
        } else {
            if (connection.aside_unseen > 0) return;
            ++connection.with_writer;
            Submit(std::move(next));
        }
    }
}

// Reads alone, sent as the connection's last frame was, which changes nothing on the connection.
bool StoreService::IsReadAlone(const Connection& connection, const Job& job) const {
    const json::object& frame = *job.frame;
    const json::array* requests = ArrayField(frame, "requests");
    const auto reads = [](const json::value& request) { return Asks(request, "read"); };
    return connection.reads_token == job.token && (connection.introduced || !frame.contains("client")) &&
           requests && !requests->empty() && std::ranges::all_of(*requests, reads);
}

void StoreService::ReadAside() {
    std::vector<Job> jobs;
    {
        const std::lock_guard lock(aside_mutex_);
        jobs = std::exchange(aside_, {});
    }
    for (const Job& job : jobs) job.connection->waiting_weight -= job.weight;
    auto answers = ReadAnswers(jobs);
    reader_->thread.Post([this, jobs = std::move(jobs), answers = std::move(answers)] {
        AnswerAside(jobs, answers);
        const std::lock_guard lock(aside_mutex_);
        aside_posted_ = !aside_.empty();
        if (aside_posted_) reader_->thread.Post([this] { ReadAside(); });
    });
}

// All in one view of the database, taken before any later frame of theirs is written. Nothing for a frame
// whose token no longer signs in whom the connection's last frame did, nor for any when the database fails.
std::vector<std::optional<std::vector<std::string>>> StoreService::ReadAnswers(const std::vector<Job>& jobs) {
    std::vector<std::optional<std::vector<std::string>>> answers(jobs.size());
    bool seen = false;
    // The later frames may go on once the view is taken, or once there will be none.
    const auto see = [&](const std::vector<std::string>& users) {
        seen = true;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            Connection& connection = *jobs[i].connection;
            const std::lock_guard lock(connection.mutex);
            --connection.aside_unseen;
            if (i < users.size() && connection.reads_user == users[i]) answers[i].emplace();
            Release(connection);
        }
    };
    try {
        reader_->sql.Read([&] {
            std::vector<std::string> users;
            for (const Job& job : jobs) {
                const SessionCheck session = reader_->look_up(job.token, clock_.Now());
                if (session.failed) throw SqlError("the session cannot be checked");
                users.push_back(session.user_id);
            }
            see(users);
            for (std::size_t i = 0; i < jobs.size(); ++i) {
                if (!answers[i]) continue;
                const Actor actor{.user_id = users[i],
                                  .address = jobs[i].connection->address,
                                  .is_administrator = IsAdministrator(users[i])};
                AnswerEach(
                    jobs[i].frame,
                    [&](const json::object& request) {
                        return reader_->store.Read(actor, Query::Parse(request), kPageBytes);
                    },
                    [&](std::string answer) { answers[i]->push_back(std::move(answer)); });
            }
        });
    } catch (const std::exception& error) {
        LogFailure("the database, reading aside", error);
        if (!seen) see({});
        return decltype(answers)(jobs.size());
    }
    return answers;
}

// A frame left unread ends its connection, as a failed batch would: the client comes back and asks again.
void StoreService::AnswerAside(const std::vector<Job>& jobs,
                               const std::vector<std::optional<std::vector<std::string>>>& answers) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Connection& connection = *jobs[i].connection;
        const std::lock_guard lock(connection.mutex);
        if (answers[i]) {
            for (const std::string& answer : *answers[i]) connection.peer->Send(answer);
        } else {
            connection.peer->Close();
        }
        if (--connection.aside > 0) continue;
        for (std::string& answer : std::exchange(connection.after_aside, {}))
            connection.peer->Send(std::move(answer));
        Release(connection);
    }
}

void StoreService::Deliver(Connection& connection, std::string frame) {
    const std::lock_guard lock(connection.mutex);
    if (connection.aside > 0) return connection.after_aside.push_back(std::move(frame));
    connection.peer->Send(std::move(frame));
}

void StoreService::Publish(Connection& connection) {
    const std::lock_guard lock(connection.mutex);
    connection.reads_token = connection.ended ? std::nullopt : std::optional(connection.token);
    connection.reads_user = connection.actor.user_id;
    connection.introduced = !connection.client.empty();
}

}  // namespace koz::server
