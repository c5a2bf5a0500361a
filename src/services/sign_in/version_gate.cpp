#include "services/sign_in/version_gate.h"

#include "engine/engine.h"
#include "platform/database.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "table/my_progress_menu.h"

namespace koz {

Task<Snapshot> ReadVersionRecord(const MyFireBaseAction& gateway) {
    return gateway.Db()
        .Reference(db::VersionRecord(MyFireBaseAction::MyDeviceType, MyFireBaseAction::MyVersion))
        .GetValue();
}

bool ShowVersionNotice(const MyFireBaseAction& gateway, const Snapshot& record,
                       const std::function<void()>& bind_continue) {
    MyProgressMenu* modal = gateway.Modal();
    if (!modal) return false;
    const auto text = [&record](const char* key) { return record.Child(key).Text(); };
    const QString type = text(version_key::kType);
    const QString message =
        record.HasChild(version_key::kMessage) ? text(version_key::kMessage) : "Yeni versiyon mevcut";

    if (type == version_type::kForceUpdate) {
        modal->ErrorMessageWithUpdateButton(message);
    } else if (type == version_type::kWarning) {
        bind_continue();
        modal->ErrorMessageWithUpdateInfo(message);
    } else if (type == version_type::kEscape &&
               gateway.GetEngine().GetConfig().Matches("accounts/escape_guard", text(version_key::kGuard))) {
        modal->ContinueEscapeAddListener(text(version_key::kLink), message);
    } else {
        return false;
    }
    return true;
}

}  // namespace koz
