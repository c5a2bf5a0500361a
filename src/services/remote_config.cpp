/*
 * Copies the operator's switches from database snapshots into `MyStatic`, and hands the advert
 * node to `ApplyAdvertConfig`. The full pass and the live changes share some keys but read them by
 * different rules, so a change to one switch has to be checked in both.
 */
#include "services/remote_config.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/adverts/advert_config.h"
#include "services/db_paths.h"
#include "services/gateway.h"

namespace koz {
namespace {

constexpr auto kRandomRoomMode = "randomroommode";
constexpr auto kRandomClass = "randomclass";
constexpr auto kRoomsVisible = "presitroomvisible";

// Any other text leaves the flag as it is.
void Follow(bool& flag, const QString& text, const char* on, const char* off) {
    if (text == on || text == off) flag = text == on;
}

}  // namespace

// Some flags move one way only: `NewThrowPosition` and `presitroomvisible` can be turned off here
// and `bonusmenu` on, and an absent key keeps their value. `IsNewRandomListener`, `GPictrue` and
// `CustomCrashLog` are written each time, so a removed key turns them off.
void RemoteConfig::ApplyVariables(const Snapshot& variables) {
    MyStatic& flags = gateway_.Statics();
    const auto text = [&variables](const QString& key) { return variables.Child(key).Text(); };

    if (variables.HasChild("oldthrowposition")) flags.NewThrowPosition = false;
    flags.GPictrue = variables.HasChild("gpicture");
    flags.CustomCrashLog = variables.HasChild("customcrashlog");
    // The key with the version number reaches a single version: if `MyVersion` were 7,
    // "randomroommode7" set to "new" would be enough.
    flags.IsNewRandomListener = text(kRandomRoomMode) == "new" ||
                                text(kRandomRoomMode + QString::number(MyFireBaseAction::MyVersion)) == "new";
    if (const QString letter = text(kRandomClass); letter.size() == 1)
        flags.MyRandomClass = letter[0].unicode();
    if (text(kRoomsVisible) == "no") flags.presitroomvisible = false;
    if (text("bonusmenu") == "yes") flags.bonusmenu = true;
}

void RemoteConfig::ConfigurationVariableChange(const Snapshot& variable) {
    MyStatic& flags = gateway_.Statics();
    const QString text = variable.Text();
    if (variable.Key() == kRandomRoomMode) Follow(flags.IsNewRandomListener, text, "new", "old");
    if (variable.Key() == kRoomsVisible) Follow(flags.presitroomvisible, text, "yes", "no");
    if (variable.Key() == kRandomClass && (text == "A" || text == "B"))
        flags.MyRandomClass = text[0].unicode();
}

void RemoteConfig::WhoAds() {
    gateway_.Db()
        .Reference(db::Path(db::kAdvertConfig, MyFireBaseAction::AdsVersion, MyFireBaseAction::MyDeviceType))
        .GetValue()
        .Then(&gateway_, [this](const Result<Snapshot>& read) {
            // After a failed read or with an absent node, no configuration is applied.
            if (read.Ok() && read.value.Exists()) ApplyAdvertConfig(gateway_, read.value);
        });
}

}  // namespace koz
