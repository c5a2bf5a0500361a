#pragma once

#include <QString>

// The layout of the hosted database.
namespace koz::db {

// Lists with one entry for each user id.
constexpr auto kUsers = "userlist";
constexpr auto kPresence = "whoisonline";
constexpr auto kDevices = "devicelistnew";
constexpr auto kDeletions = "deletelist";
constexpr auto kScoreLog = "userscorelog";
constexpr auto kRewardedAdverts = "rewardadstimer";
constexpr auto kPictureAddresses = "findkeytopictrue";
constexpr auto kWorldRanking = "worldallranknew";
constexpr auto kFriendRequests = "friendlistrequest";
constexpr auto kFriends = "friendlist";
constexpr auto kBlocked = "blocklist";
constexpr auto kInvitations = "invites";

constexpr auto kFacebookIds = "findkeytoid";    // Facebook id to user id.
constexpr auto kLoginRewards = "loginrewards";  // By day, then by user id.
constexpr auto kWorldTop = "worldtopnew";       // By place.
constexpr auto kErrors = "errorlist";           // By kind.
constexpr auto kVersions = "version";           // By device type.
constexpr auto kVariables = "config/variable";
constexpr auto kAdvertConfig = "config/xm";
constexpr auto kGuestCount = "config/guestcount";
constexpr auto kServerTime = "servertime/TimeStampValue";  // Where a job learns the server's clock.

// Keys joined by "/".
template <class... Keys>
QString Path(const QString& first, const Keys&... keys) {
    QString path = first;
    ((path += '/' + QString(keys)), ...);
    return path;
}

inline QString VersionRecord(const QString& device_type, int version) {
    return Path(kVersions, device_type, "version_" + QString::number(version));
}

}  // namespace koz::db

// The children of a user record. Presence entries and ranking rows use the same names.
namespace koz::user_key {
constexpr auto kFacebookId = "fcb_ids";
constexpr auto kUserId = "fir_ids";
constexpr auto kAppVersion = "app_ver";
constexpr auto kRecordKey = "lkey";
constexpr auto kEmail = "email";
constexpr auto kLastLogin = "lastlogin";
constexpr auto kStatus = "status";
constexpr auto kPicture = "IMG";
constexpr auto kName = "name";
constexpr auto kShortName = "shortname";
constexpr auto kCoin = "coin";
constexpr auto kNegatedCoin = "fcb_coin";  // Ascending order of it is the ranking.
constexpr auto kGuestId = "guestid";
constexpr auto kRate = "rateus";
constexpr auto kCreated = "createdtimex";
constexpr auto kDeviceType = "device_type";
constexpr auto kDeviceId = "deviceid";
constexpr auto kDatabaseOnly = "justfirebase";
constexpr auto kMerged = "merged";
constexpr auto kLastSeen = "lastseen";  // Presence only.
constexpr auto kRank = "rank";          // Ranking rows only.
}  // namespace koz::user_key

namespace koz::presence {
constexpr auto kOnline = "Online";
constexpr auto kOffline = "Offline";
}  // namespace koz::presence

// The children of a deletion request.
namespace koz::deletion_key {
constexpr auto kDelete = "delete";
constexpr auto kTime = "time";
}  // namespace koz::deletion_key

// The children of a version record, and the values of its type.
namespace koz::version_key {
constexpr auto kType = "type";
constexpr auto kMessage = "message";
constexpr auto kLink = "link";
constexpr auto kGuard = "ecode";
constexpr auto kTransport = "tcp";
}  // namespace koz::version_key

namespace koz::version_type {
constexpr auto kForceUpdate = "force_update";
constexpr auto kWarning = "warning_update";
constexpr auto kEscape = "escape_mode";
constexpr auto kTransport = "tcp";
}  // namespace koz::version_type
