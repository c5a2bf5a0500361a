#pragma once

#include <QString>
#include <QStringList>

namespace koz {

// The trail that explains a crash afterwards. It stays on the device and never outgrows two small files.
// Callers keep tokens, passwords and keys out of it.
class CrashLog {
public:
    static constexpr qsizetype kRecentLines = 200;
    static constexpr qsizetype kMaxLineLength = 1000;
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    // With an empty `path` the trail is kept in memory only.
    explicit CrashLog(QString path = {}) : path_(std::move(path)) {}
    ~CrashLog() { Flush(); }

    void SetUserId(const QString& user_id);
    void Breadcrumb(const QString& text);
    // Written at once, since the program may not live to its next step.
    void RecordException(const QString& message);

    // The latest lines, oldest first: "user ID", "log TEXT" or "exception MESSAGE".
    const QStringList& Recent() const { return recent_; }

    void Step(double dt);

private:
    void Add(const char* kind, const QString& text);
    void Flush();

    QString path_;
    double seconds_ = 0;
    QStringList recent_;
    QByteArray unwritten_;
};

}  // namespace koz
