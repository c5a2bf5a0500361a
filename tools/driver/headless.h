#pragma once

#include <QDir>

namespace koz {

// Call before the QGuiApplication is made: windows are then drawn in memory only.
inline void UseNoDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Qt warns when there is no desktop session to name this folder.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString folder = QDir::temp().filePath("koz-runtime-" + QDir::home().dirName());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
}

}  // namespace koz
