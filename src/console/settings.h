/*
 * Holds the keys of the console's settings in one place, so that the code that reads a setting
 * does not spell out its name.
 */
#pragma once

// The console's operator settings; config/koz.ini describes them.
namespace koz::console_setting {

constexpr auto kAdministrator = "console/administrator";
constexpr auto kImportCode = "console/import_code";
constexpr auto kKeyFolder = "console/key_folder";
constexpr auto kKeepDay = "console/keep_day";

constexpr auto kGuestUser = "console/guest_user";
constexpr auto kErrorUser = "console/error_user";
constexpr auto kShownUser = "console/shown_user";
constexpr auto kScoreLogUser = "console/score_log_user";
constexpr auto kBlockingUser = "console/blocking_user";
constexpr auto kBlockedUser = "console/blocked_user";
constexpr auto kCoinUser = "console/coin_user";
constexpr auto kCoinValue = "console/coin_value";
// `secscorerun` reads this pair and `GetEmailToUser` the coin pair above; `ShowFriends` takes its
// user from here too.
constexpr auto kScoreUser = "console/score_user";
constexpr auto kScoreValue = "console/score_value";
constexpr auto kRoomKey = "console/room_key";

}  // namespace koz::console_setting
