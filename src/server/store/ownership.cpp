/*
 * Finds the account that the data at a path belongs to, using a table of patterns, and names the
 * senders of reports. A sender is either a user id or a marked address, so one string can hold
 * both.
 */
#include "server/store/ownership.h"

#include <algorithm>
#include <array>

#include "server/store/friend_rules.h"

namespace koz::server {
namespace {

using namespace social_list;

constexpr std::string_view kReports = "errorlist";
constexpr std::size_t kReportDepth = 3;
constexpr std::string_view kAddressMark = "address ";

// A path that matches `pattern` ("*" is any key) belongs to the account named by its key at `owner`.
struct Owning {
    std::array<std::string_view, 3> pattern;
    // Must be less than the number of keys in the pattern, as a match promises no longer path.
    int owner;
};

// The first that matches counts. A request and an invitation are the sender's, the lists the other ones'.
// clang-format off
constexpr Owning kOwners[] = {
    {{"userlist", "*"}, 1},
    {{"devicelistnew", "*"}, 1},
    {{"deletelist", "*"}, 1},
    {{"userscorelog", "*"}, 1},
    {{"rewardadstimer", "*"}, 1},
    {{"whoisonline", "*"}, 1},
    {{"findkeytopictrue", "*"}, 1},
    {{"loginrewards", "*", "*"}, 2},
    {{kRequests, "*", "unread_count"}, 1},
    {{kRequests, "*", "*"}, 2},
    {{kFriends, "*"}, 1},
    {{kBlocked, "*"}, 1},
    {{kInvites, "*", "*"}, 2},
};
// clang-format on

bool Matches(const Owning& owning, const Path& path) {
    // Deeper paths match too, shorter ones do not: userlist/A/name fits the first pattern,
    // userlist alone does not.
    for (std::size_t depth = 0; depth < owning.pattern.size() && !owning.pattern[depth].empty(); ++depth) {
        if (depth == path.size() || (owning.pattern[depth] != "*" && owning.pattern[depth] != path[depth]))
            return false;
    }
    return true;
}

}  // namespace

// Looks at the first key only, so it can be true where `OwnerOf` finds nobody, as for userlist
// itself.
bool MayBeOwned(const Path& path) {
    return path.empty() || path[0] == kReports ||
           std::ranges::any_of(kOwners, [&](const Owning& owning) { return owning.pattern[0] == path[0]; });
}

// friendlistrequest/B/A/isread belongs to A, but friendlistrequest/B/unread_count to B, because
// its row stands before the general one.
std::optional<std::string> OwnerOf(const Path& path) {
    const Owning* found =
        std::ranges::find_if(kOwners, [&](const Owning& owning) { return Matches(owning, path); });
    if (found == std::end(kOwners)) return std::nullopt;
    return path[found->owner];
}

bool TouchesReports(const Path& path) { return path.empty() || path[0] == kReports; }

// Cuts a deeper path down to its report: errorlist/x/y/z gives errorlist/x/y.
std::optional<Path> ReportOf(const Path& path) {
    if (path.size() < kReportDepth || path[0] != kReports) return std::nullopt;
    return Path(path.begin(), path.begin() + kReportDepth);
}

std::string SenderOf(const Actor& actor) {
    return actor.user_id.empty() ? std::string(kAddressMark) + actor.address : actor.user_id;
}

bool IsAddress(std::string_view owner) { return owner.starts_with(kAddressMark); }

}  // namespace koz::server
