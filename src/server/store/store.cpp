/*
 * Carries out reads and writes on the JSON tree under the access rules. A write runs inside Batch:
 * it locks and reads ahead, answers from an earlier receipt if there is one, checks deadline,
 * expected values and permission, and only then applies its changes and keeps a receipt. After the
 * commit the changed paths are announced, and TakeChangedPaths joins them with those heard from
 * others. The checks come before the first change to the tree, so a refused write leaves nothing
 * of its own in a batch that goes on.
 */
#include "server/store/store.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <sstream>

#include "server/frame.h"
#include "server/session_verifier.h"
#include "server/store/access_rules.h"
#include "server/store/friend_rules.h"
#include "server/store/ownership.h"
#include "server/store/refusal.h"

namespace koz::server {

namespace json = boost::json;

namespace {

constexpr std::size_t kMaxPlayerWriteBytes = 16 * 1024;
// A conflict answers with the whole node, which must not be a way round the pages of a read.
constexpr std::size_t kMaxPlayerConditionBytes = 64 * 1024;
// Tested after a path is added, so a message can exceed it by one path. A path that ChildPath
// allows stores as at most 768 + 16 * 3 + 1 = 817 bytes, which with its newline keeps a message
// within 5999 + 818 = 6817.
constexpr std::size_t kMaxAnnouncementBytes = 6000;
// A client resends for seconds, but a player may press "send again" much later.
constexpr Millis kReceiptLife = 10 * 60 * kSecond;
// Chosen by the `retriable` flag of the request.
constexpr Millis kRetriableReceiptLife = 7 * 24 * 60 * 60 * kSecond;

// What sign-in and the adverts need. The live flags are present so that changing them reaches running games.
constexpr auto kSeed = R"({
    "variable": {"randomroommode": "old", "randomclass": "A", "presitroomvisible": "yes"},
    "xm": {"ads_v11": {"android": {"b": "1", "banner": "google", "popup": "google", "rewarded": "google",
                                   "adsizebanner": "1", "adsmix_popup": "reserve", "nextmin": "30"}}}
})";

// A fraction may lose its last bit each time it is parsed.
bool IsSame(const json::value& first, const json::value& second) {
    // Relative, so 1000000.5 may differ by about 1e-8, while zero matches nothing but zero. Two
    // int64 values must be equal exactly, and so must numbers inside an object, which take the
    // plain comparison.
    constexpr double kTolerance = 1e-14;
    if (!first.is_number() || !second.is_number() || (first.is_int64() && second.is_int64()))
        return first == second;
    const double number = first.to_number<double>();
    return std::abs(number - second.to_number<double>()) <= std::abs(number) * kTolerance;
}

}  // namespace

Store::Store(Sql& sql, const Clock& clock, FacebookLinkCheck is_linked, StoreLimits limits)
    : sql_(sql),
      clock_(clock),
      is_linked_(std::move(is_linked)),
      limits_(limits),
      tree_(sql),
      receipts_(sql),
      usage_(sql) {
    sql.Setup([this] {
        // Seeds an empty tree alone, so a restart keeps what the administrator has changed since.
        if (tree_.IsEmpty()) tree_.Set({"config"}, json::parse(kSeed));
    });
}

json::object Store::Read(const Actor& actor, const Query& query, std::size_t page_bytes) {
    // The rules judge the path of the query. Select does not ask them again about the children it
    // returns.
    RequireReadable(actor, query.path);
    json::object answer;
    sql_.Read([&] { answer = Select(tree_, query, page_bytes); });
    return answer;
}

Store::WriteFields Store::FieldsOf(const Actor& actor, const json::object& request) {
    auto [fields, name] = ReadingFields([&] {
        return std::pair(WriteFields{OptionalObject(request, "set"), OptionalObject(request, "expect"),
                                     std::nullopt, OptionalInteger(request, "deadline"),
                                     OptionalFlag(request, "retriable").value_or(false)},
                         OptionalText(request, "receipt"));
    });
    if (!fields.values) throw Refusal(Refusal::kInvalid, "a write needs values to set");
    // The user's id keeps two users with the same receipt name apart. ChildPath refuses a name
    // with a slash, so the joined text has one reading.
    if (name) fields.receipt = ChildPath({}, *name).front() + "/" + actor.user_id;
    return fields;
}

void Store::WriteSoon(const Actor& actor, const json::object& request) {
    // Locks and deferred lookups belong to a transaction, and outside a batch none is open for the
    // write to come.
    if (!in_batch_) return;
    try {
        Prepare(actor, FieldsOf(actor, request));
    } catch (const Refusal&) {
        // The write refuses it in its turn.
    }
}

// The rules and the expected values read the tree: what they saw must hold until the commit.
void Store::Prepare(const Actor& actor, const WriteFields& fields) {
    tree_.SetLocking(true);
    // A shared_ptr runs its deleter even for a null pointer, so locking is switched off on return
    // and on a throw alike.
    const std::shared_ptr<void> unlock(nullptr, [this](void*) { tree_.SetLocking(false); });
    LockAhead(actor, fields.receipt, fields.expected, *fields.values);
    ReadAhead(actor, *fields.values);
    if (fields.receipt) receipts_.FindSoon(*fields.receipt);
}

json::value Store::Write(const Actor& actor, const json::object& request) {
    const WriteFields fields = FieldsOf(actor, request);
    const auto& [values, expected, receipt, deadline, retriable] = fields;
    json::value result;
    // Inside an outer Batch this runs at once and commits later, so the result is not durable
    // until that Batch returns.
    Batch([&] {
        Prepare(actor, fields);
        // Prepare switched locking off as it returned. The steps below need it on again, or what
        // they read could change before the commit.
        tree_.SetLocking(true);
        const std::shared_ptr<void> unlock(nullptr, [this](void*) { tree_.SetLocking(false); });
        // Comes before the deadline and the expected values: a resent write gets its first result
        // even if it is late by now or the first run has changed the node.
        if (auto earlier = receipt ? receipts_.Find(*receipt) : std::nullopt) {
            result = std::move(*earlier);
            return;
        }
        // Read after the waits for locks, so that time counts against the deadline. Without a
        // deadline `now` is compared with itself and the write is never late.
        const Millis now = clock_.Now();
        if (deadline.value_or(now) < now) {
            throw Refusal(Refusal::kUnavailable, "the write arrived too late");
        }
        if (expected) RequireValues(actor, *expected, now);
        const Changes changes = Permitted(actor, *values, now);
        Apply(actor, changes, now);
        // In other cases the result stays null, and a receipt keeps that null as well.
        if (expected && changes.size() == 1) result = changes.begin()->second;
        // A write that changed nothing can be repeated, so it needs no receipt.
        if (receipt && !changes.empty()) {
            receipts_.Keep(*receipt, result, now + (retriable ? kRetriableReceiptLife : kReceiptLife));
        }
    });
    return result;
}

// Each step of a write locks what it reads, which would cost the database a statement each.
void Store::LockAhead(const Actor& actor, const std::optional<std::string>& receipt,
                      const json::object* expected, const json::object& values) {
    std::vector<Path> paths;
    for (const json::object* named : {expected, &values}) {
        if (!named) continue;
        for (const auto& [text, value] : *named) {
            try {
                paths.push_back(ParsePath(text));
            } catch (const Refusal&) {
                // One bad path drops the whole attempt, the receipt's lock included. Nothing
                // depends on it, as this merely gathers locks that the steps would take one by
                // one.
                return;  // The steps refuse it in their turn.
            }
            // The rules may read another node to judge this path, so that one is locked too.
            if (auto judged = NodeReadToJudge(actor, paths.back())) paths.push_back(std::move(*judged));
        }
    }
    tree_.LockAhead(paths, receipt ? std::vector{Receipts::LockKey(*receipt)} : std::vector<std::int64_t>());
}

// The nodes that the rules read whole, read first, give the tree all that the steps of the write read. They
// travel with the receipt's lookup.
void Store::ReadAhead(const Actor& actor, const json::object& values) {
    for (const auto& [text, value] : values) {
        try {
            if (auto judged = NodeReadToJudge(actor, ParsePath(text))) tree_.ReadAhead(*judged);
        } catch (const Refusal&) {
            return;  // The steps refuse it in their turn.
        }
    }
}

// Leaves locking as it is and keeps no receipt, so a later Write judges the values afresh.
void Store::Check(const Actor& actor, const json::object& values) { Permitted(actor, values, clock_.Now()); }

void Store::Batch(const std::function<void()>& work) {
    // A batch within a batch joins the outer transaction, which alone commits and announces.
    if (in_batch_) return work();
    // The last batch may have left paths here: `merge` does not move those that `changed_paths_`
    // already held.
    uncommitted_paths_.clear();
    in_batch_ = true;
    try {
        sql_.Write([&] {
            // Counts from before this transaction may be out of date.
            usage_.Forget();
            work();
            usage_.Commit();
            // Sent just after the commit, outside the transaction: PostgreSQL lets only one transaction that
            // announces commit at a time.
            Announce();
        });
    } catch (...) {
        // What was counted for the failed batch must not reach the next one.
        usage_.Forget();
        in_batch_ = false;
        // A commit whose answer was lost may have happened.
        changed_paths_.merge(uncommitted_paths_);
        throw;
    }
    in_batch_ = false;
    changed_paths_.merge(uncommitted_paths_);
}

void Store::HearThrough(Hearing& hearing, std::size_t lane) {
    hearing_ = &hearing;
    lane_ = lane;
}

std::set<std::string> Store::TakeChangedPaths() {
    std::optional<std::vector<Announcement>> heard;
    // Lane 0, or a store without a hearing, asks SQL itself. It passes the news on before looking
    // at it, so the other lanes also learn when some was lost.
    if (hearing_ && lane_ > 0) {
        heard = hearing_->Take(lane_);
    } else {
        heard = sql_.Announcements();
        if (hearing_) hearing_->Pass(heard);
    }
    if (!heard) {
        // No value means that announcements may have been missed, unlike an empty list. The root's
        // stored path is the beginning of all others and so stands for a change anywhere.
        changed_paths_.insert(StoredPath({}));
        sessions_unheard_ = true;
    }
    const std::int64_t own = heard && !heard->empty() ? sql_.Sender() : 0;
    for (const auto& [sender, message] : heard.value_or(std::vector<Announcement>())) {
        // Batch has already added the paths of this connection's own writes.
        if (sender == own) continue;
        std::istringstream lines(message);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(kSessionEndedNotice)) {
                ended_sessions_.push_back(line.substr(kSessionEndedNotice.size()));
            } else {
                changed_paths_.insert(std::move(line));
            }
        }
    }
    return std::exchange(changed_paths_, {});
}

void Store::DropExpiredReceipts() { receipts_.DropExpired(clock_.Now()); }

json::value Store::Get(std::string_view path) {
    json::value value;
    sql_.Read([&] { value = tree_.Get(ParsePath(path)); });
    return value;
}

void Store::Set(std::string_view path, const json::value& value) {
    json::object request;
    // The whole path is one key of `set`, as in a client's request, and not a nest of objects.
    // Going through Write gives the operator's change its usage count and its announcement.
    request["set"].emplace_object()[path] = value;
    Write({.is_administrator = true}, request);
}

Access Store::AccessFor(const Actor& actor, const Changes& changes, Millis now) {
    return {actor, changes, tree_, now, is_linked_, reports_};
}

Changes Store::Permitted(const Actor& actor, const json::object& values, Millis now) {
    // Measures the values as serialized text, before they are parsed into changes.
    if (!actor.is_administrator && json::serialize(values).size() > kMaxPlayerWriteBytes) {
        throw Refusal(Refusal::kTooLarge, "the write is too large");
    }
    Changes changes = ParseChanges(values, now);
    // The changes are judged together, so one forbidden path refuses the entire write.
    if (!MayWrite(AccessFor(actor, changes, now)))
        throw Refusal(Refusal::kPermissionDenied, "Permission denied");
    return changes;
}

void Store::RequireValues(const Actor& actor, const json::object& expected, Millis now) {
    for (const auto& [path, value] : ParseChanges(expected, now)) {
        // A conflict hands back what the node holds, so the actor must be allowed to read it
        // before the comparison.
        RequireReadable(actor, path);
        json::value found =
            tree_.Get(path, actor.is_administrator ? Tree::kMaxNodeBytes : kMaxPlayerConditionBytes);
        if (!IsSame(found, value))
            throw Refusal(Refusal::kConflict, "the node has changed", std::move(found));
    }
}

void Store::RequireReadable(const Actor& actor, const Path& path) {
    if (!MayRead(AccessFor(actor, {}, clock_.Now()), path)) {
        throw Refusal(Refusal::kPermissionDenied, "Permission denied");
    }
}

void Store::Apply(const Actor& actor, const Changes& changes, Millis now) {
    // Unread counts follow from the changes by rule. They are written, counted and announced with
    // them, though the actor never asked for them.
    const Changes unread_counts = UnreadCountsAfter(AccessFor(actor, changes, now));
    Usage::Deltas deltas;
    // Runs for both groups while the tree still holds the old values, and before RequireRoom,
    // which must refuse ahead of the first Set.
    for (const Changes* group : {&changes, &unread_counts}) usage_.Count(tree_, *group, actor, deltas);
    // The administrator skips the limit, but the deltas are still added below.
    if (!actor.is_administrator) RequireRoom(deltas);
    for (const Changes* group : {&changes, &unread_counts}) {
        for (const auto& [path, value] : *group) {
            tree_.Set(path, value);
            uncommitted_paths_.insert(StoredPath(path));
        }
    }
    usage_.Record(changes, actor);
    usage_.Add(deltas);
}

void Store::RequireRoom(const Usage::Deltas& deltas) {
    for (const auto& [owner, bytes] : deltas) {
        const bool is_address = IsAddress(owner);
        const std::int64_t limit = is_address ? limits_.address_bytes : limits_.account_bytes;
        // An owner over the limit can still delete or shrink, since a delta of zero or less
        // passes. Reaching the limit exactly is allowed: with 268435000 of 268435456 bytes stored,
        // 456 more fit and 457 are refused.
        if (bytes <= 0 || usage_.Stored(owner) + bytes <= limit) continue;
        throw Refusal(Refusal::kQuota, is_address ? "this address has sent too many error reports"
                                                  : "the account stores too much");
    }
}

// Should an announcement fail, the others notice that this connection has gone, and read everything again.
void Store::Announce() {
    std::string message;
    for (const std::string& path : uncommitted_paths_) {
        // Keys hold no control characters, so a newline parts the paths without doubt, and
        // TakeChangedPaths reads them back line by line.
        message += path + '\n';
        if (message.size() < kMaxAnnouncementBytes) continue;
        sql_.AnnounceAfterCommit(message);
        message.clear();
    }
    if (!message.empty()) sql_.AnnounceAfterCommit(message);
}

}  // namespace koz::server
