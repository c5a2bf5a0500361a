/*
 * Keeps the latest lines in memory and, when there is a path, gathers the same lines with their
 * time until `Step`, an exception or the destructor appends them to the file.
 */
#include "platform/crash_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace koz {

void CrashLog::SetUserId(const QString& user_id) { Add("user", user_id); }

void CrashLog::Breadcrumb(const QString& text) { Add("log", text); }

void CrashLog::RecordException(const QString& message) {
    Add("exception", message);
    Flush();
}

void CrashLog::Step(double dt) {
    seconds_ += dt;
    Flush();
}

void CrashLog::Add(const char* kind, const QString& text) {
    // `simplified` turns line breaks into spaces, so each entry stays on one line.
    const QString line = QString::fromLatin1(kind) + ' ' + text.left(kMaxLineLength).simplified();
    recent_.append(line);
    if (recent_.size() > kRecentLines) recent_.removeFirst();
    if (!path_.isEmpty()) unwritten_ += QByteArray::number(seconds_, 'f', 2) + ' ' + line.toUtf8() + '\n';
}

// A log that cannot be written is no reason to disturb the game, so its lines are dropped.
void CrashLog::Flush() {
    if (unwritten_.isEmpty()) return;
    const QFileInfo info(path_);
    if (!info.exists()) QDir().mkpath(info.path());
    // With 262,000 bytes on disk, 200 more would pass 262,144, so the file first replaces the
    // older one.
    if (info.size() + unwritten_.size() > kMaxFileBytes) {
        const QString previous = path_ + ".old";
        QFile::remove(previous);
        QFile::rename(path_, previous);
    }
    // An oversized batch loses its oldest bytes.
    if (QFile file(path_); file.open(QIODevice::Append)) file.write(unwritten_.right(kMaxFileBytes));
    unwritten_.clear();
}

}  // namespace koz
