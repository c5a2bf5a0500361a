#pragma once

#include "server/store/access.h"
#include "server/store/hearing.h"
#include "server/store/query.h"
#include "server/store/receipts.h"
#include "server/store/usage.h"

namespace koz::server {

// How much players may keep. The administrator's writes count, but are never refused.
struct StoreLimits {
    std::int64_t account_bytes = std::int64_t{256} << 20;  // Over all that one account owns.
    std::int64_t address_bytes = std::int64_t{16} << 20;   // The error reports from one address, signed out.
};

// The JSON database with its access rules. It blocks on SQL and knows no connection.
// A request that is not carried out throws `Refusal`.
class Store {
public:
    // Creates the tables and seeds a new database.
    Store(
        Sql& sql, const Clock& clock, FacebookLinkCheck is_linked = [](auto&, auto&) { return false; },
        StoreLimits limits = {});

    boost::json::object Read(const Actor& actor, const Query& query, std::size_t page_bytes);
    // Carries out a write request. One with a single expected and written node gives the value committed.
    boost::json::value Write(const Actor& actor, const boost::json::object& request);
    // Refuses what `Write` would refuse of these values, and writes nothing.
    void Check(const Actor& actor, const boost::json::object& values);

    // Inside a transaction: these paths will be read, and the database may be asked for them all at once.
    void ReadSoon(std::span<const Path> paths) { tree_.GetLeavesSoon(paths); }
    // Inside `Batch`: this write request will be carried out, and the database may be asked for what it
    // locks and reads together with the others'. Nothing is refused here.
    void WriteSoon(const Actor& actor, const boost::json::object& request);
    // Makes the writes of `work` durable together, at the price of one commit.
    void Batch(const std::function<void()>& work);
    // The stored paths written since the last call, by this server or by anyone else.
    std::set<std::string> TakeChangedPaths();
    // From now on the other servers' writes are heard through `hearing`, as its lane.
    void HearThrough(Hearing& hearing, std::size_t lane);
    // The digests of the tokens whose sessions other servers have ended, as found by `TakeChangedPaths`.
    std::vector<std::string> TakeEndedSessions() { return std::exchange(ended_sessions_, {}); }
    // Whether `TakeChangedPaths` may have missed the end of a session since the last call.
    bool TakeSessionsUnheard() { return std::exchange(sessions_unheard_, false); }
    void DropExpiredReceipts();

    // For the operator, whom no rule binds.
    boost::json::value Get(std::string_view path);
    void Set(std::string_view path, const boost::json::value& value);

private:
    struct WriteFields {
        const boost::json::object* values;
        const boost::json::object* expected;
        std::optional<std::string> receipt;
        std::optional<std::int64_t> deadline;
        bool retriable;
    };
    static WriteFields FieldsOf(const Actor& actor, const boost::json::object& request);
    // Locks and reads what the write will, ahead of its steps.
    void Prepare(const Actor& actor, const WriteFields& fields);
    void LockAhead(const Actor& actor, const std::optional<std::string>& receipt,
                   const boost::json::object* expected, const boost::json::object& values);
    void ReadAhead(const Actor& actor, const boost::json::object& values);
    Access AccessFor(const Actor& actor, const Changes& changes, Millis now);
    Changes Permitted(const Actor& actor, const boost::json::object& values, Millis now);
    void RequireValues(const Actor& actor, const boost::json::object& expected, Millis now);
    void RequireReadable(const Actor& actor, const Path& path);
    void Apply(const Actor& actor, const Changes& changes, Millis now);
    void RequireRoom(const Usage::Deltas& deltas);
    void Announce();

    Sql& sql_;
    const Clock& clock_;
    FacebookLinkCheck is_linked_;
    const StoreLimits limits_;
    Tree tree_;
    Receipts receipts_;
    Usage usage_;
    ReportAllowance reports_;
    bool in_batch_ = false;
    std::set<std::string> uncommitted_paths_;
    std::set<std::string> changed_paths_;
    std::vector<std::string> ended_sessions_;
    bool sessions_unheard_ = false;
    Hearing* hearing_ = nullptr;
    std::size_t lane_ = 0;
};

}  // namespace koz::server
