#include "server/store/access_rules.h"

#include <boost/json/serialize.hpp>
#include <chrono>

#include "server/store/friend_rules.h"
#include "server/store/json_nodes.h"

namespace koz::server {

namespace json = boost::json;

namespace {

constexpr std::size_t kMaxReportBytes = 8 * 1024;
constexpr std::size_t kMaxEntryBytes = 32 * 1024;
constexpr Millis kGiftClaimTime = 60 * 60 * kSecond;

bool Nobody(const Access&) { return false; }
bool Anyone(const Access&) { return true; }
bool SignedIn(const Access& access) { return !access.actor.user_id.empty(); }
// The node's own key is the actor's user id.
bool Owner(const Access& access) { return access.node.back() == access.actor.user_id; }

// The console reads these lists entry by entry, so one that grew too large to read would stop its jobs.
bool OwnEntry(const Access& access) {
    return Owner(access) && json::serialize(access.After(access.node)).size() <= kMaxEntryBytes;
}

// The ranking files a record under its `fir_ids`, which therefore must not name someone else.
bool OwnRecord(const Access& access) {
    const json::value id = access.Written(ChildPath(access.node, "fir_ids"));
    return OwnEntry(access) && (id.is_null() || id == json::string(access.actor.user_id));
}

// A request with a `userid` is about whichever account has that Facebook id.
bool OwnDeletionRequest(const Access& access) {
    return OwnEntry(access) && access.Written(ChildPath(access.node, "userid")).is_null();
}

bool RaiseByOne(const Access& access) {
    const std::int64_t count = IntegerOf(access.Before(access.node));
    return SignedIn(access) && count < std::numeric_limits<std::int64_t>::max() &&
           access.After(access.node) == count + 1;
}

bool OwnFacebookId(const Access& access) {
    return SignedIn(access) && access.After(access.node) == json::string(access.actor.user_id) &&
           access.is_linked(access.actor.user_id, access.node.back());
}

// "5-3-2025", in UTC.
std::string DayKey(Millis moment) {
    using namespace std::chrono;
    const year_month_day date(floor<days>(sys_time<milliseconds>(milliseconds(moment))));
    return std::to_string(unsigned{date.day()}) + "-" + std::to_string(unsigned{date.month()}) + "-" +
           std::to_string(int{date.year()});
}

bool GiftOfSignInDay(const Access& access) {
    if (!Owner(access) || !access.Before(access.node).is_null() || access.After(access.node) != true)
        return false;
    const Millis signed_in = IntegerOf(access.Before({"userlist", access.actor.user_id, "lastlogin"}));
    return signed_in <= access.now && signed_in >= access.now - kGiftClaimTime &&
           access.node[1] == DayKey(signed_in);
}

// The console pays out the entries of this kind, so they are the administrator's to write.
constexpr std::string_view kCoinSendKind = "sendcoinfirnewx";

bool NewReport(const Access& access) {
    return access.node[1] != kCoinSendKind && access.Before(access.node).is_null() &&
           json::serialize(access.Written(access.node)).size() <= kMaxReportBytes &&
           access.reports.Take(access.actor, access.now);
}

// A rule covers the nodes that its pattern matches and everything below them; "*" is any key.
struct Rule {
    using Check = bool (*)(const Access&);

    std::array<std::string_view, 3> pattern;
    Check read;
    Check write;
};

// The administrator may do everything, and alone may do what no row allows.
// clang-format off
constexpr Rule kRules[] = {
    // node                                read      write
    {{"config"},                           Anyone,   Nobody},
    {{"config", "guestcount"},             Anyone,   RaiseByOne},
    {{"version"},                          Anyone,   Nobody},
    {{"worldtopnew"},                      Anyone,   Nobody},
    {{"worldallranknew"},                  Anyone,   Nobody},

    {{"userlist", "*"},                    Owner,    OwnRecord},
    {{"devicelistnew", "*"},               Owner,    OwnEntry},
    {{"deletelist", "*"},                  Owner,    OwnDeletionRequest},
    {{"userscorelog", "*"},                Owner,    Owner},
    {{"rewardadstimer", "*"},              Owner,    Owner},
    {{"whoisonline", "*"},                 SignedIn, OwnEntry},
    {{"findkeytopictrue", "*"},            SignedIn, OwnEntry},
    {{"findkeytoid", "*"},                 Nobody,   OwnFacebookId},
    {{"loginrewards", "*", "*"},           Nobody,   GiftOfSignInDay},
    {{"errorlist", "*", "*"},              Nobody,   NewReport},

    {{social_list::kRequests, "*"},        Owner,    Nobody},
    {{social_list::kRequests, "*", "*"},   Nobody,   FriendRequestStep},
    {{social_list::kFriends, "*"},         Owner,    Nobody},
    {{social_list::kFriends, "*", "*"},    Nobody,   FriendshipStep},
    {{social_list::kBlocked, "*", "*"},    Nobody,   Blocking},
    {{social_list::kInvites, "*"},         Owner,    Nobody},
    {{social_list::kInvites, "*", "*"},    Nobody,   InvitationFromFriend},
};
// clang-format on

// The node at or above `path` that the rule is about.
std::optional<Path> Match(const Rule& rule, const Path& path) {
    std::size_t depth = 0;
    for (const std::string_view key : rule.pattern) {
        if (key.empty()) break;
        if (depth == path.size() || (key != "*" && key != path[depth])) return std::nullopt;
        ++depth;
    }
    return Path(path.begin(), path.begin() + depth);
}

// Leaves the node that was judged in `access`.
bool Allows(Rule::Check Rule::*check, Access& access, const Path& path) {
    return std::ranges::any_of(kRules, [&](const Rule& rule) {
        auto node = Match(rule, path);
        if (!node) return false;
        access.node = std::move(*node);
        return (rule.*check)(access);
    });
}

}  // namespace

bool MayRead(Access access, const Path& path) {
    return access.actor.is_administrator || Allows(&Rule::read, access, path);
}

std::optional<Path> NodeReadToJudge(const Actor& actor, const Path& path) {
    if (actor.is_administrator) return std::nullopt;
    for (const Rule& rule : kRules) {
        auto node = Match(rule, path);
        if (!node) continue;
        const bool reads =
            rule.write == OwnEntry || rule.write == OwnRecord || rule.write == OwnDeletionRequest;
        if (reads && node->back() == actor.user_id) return node;
        return std::nullopt;
    }
    return std::nullopt;
}

bool MayWrite(Access access) {
    return access.actor.is_administrator ||
           std::ranges::all_of(access.changes, [&access](const auto& change) {
               // A rule judges its node with the whole write in view, so once is enough.
               const bool judged = !access.node.empty() && IsWithin(change.first, access.node);
               return judged || Allows(&Rule::write, access, change.first);
           });
}

}  // namespace koz::server
