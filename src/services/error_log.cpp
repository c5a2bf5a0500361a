/*
 * Writes reports below the error list of the database, either as one message under its kind or as
 * a batch of prepared paths.
 */
#include "services/error_log.h"

#include <stdexcept>

#include "platform/platform.h"
#include "services/db_paths.h"
#include "services/gateway.h"

namespace koz {

void ErrorLog::SetErrorMessagesCustom(const QString& messages, const QString& kind) {
    DatabaseReference report = gateway_.Db().Reference(db::kErrors).Child(kind).Push();
    // A signed-in player's id becomes one more level below the new key.
    if (!gateway_.MAuthKey.isEmpty()) report = report.Child(gateway_.MAuthKey);
    report.Child("messages").SetValue(messages);
}

void ErrorLog::SetErrorMessagesDetail(const QJsonObject& details) {
    const DatabaseReference errors = gateway_.Db().Reference(db::kErrors);
    // Copies the reference, since the answer arrives after this function has returned.
    errors.UpdateChildren(details).Then(&gateway_, [errors](const Result<>& result) {
        if (result.failure)
            errors.Child(error_kind::kUnwrittenReport).Push().SetValue(result.failure->message);
    });
}

void ErrorLog::TestCrashX() {
    constexpr auto kMessage = "A crash on purpose";
    // Recorded first, because the throw leaves the function.
    gateway_.GetPlatform().Crashes.RecordException(kMessage);
    throw std::runtime_error(kMessage);
}

}  // namespace koz
