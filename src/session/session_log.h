#pragma once

#include <QLoggingCategory>

namespace koz {

// Silent unless QT_LOGGING_RULES holds "koz.session.debug=true".
inline Q_LOGGING_CATEGORY(SessionLog, "koz.session", QtInfoMsg)

}  // namespace koz
