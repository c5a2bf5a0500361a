#include "platform/crash_log.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace koz {
namespace {

TEST(CrashLogTest, AnExceptionIsOnDiskAtOnceWithItsTrailAndTheLogStaysSmall) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("logs/crash.log");
    CrashLog log(path);
    log.SetUserId("u1");
    log.Breadcrumb("two\nlines");
    log.RecordException("boom");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "0.00 user u1\n0.00 log two lines\n0.00 exception boom\n");

    for (int line = 0; line < 1000; ++line) {
        log.Breadcrumb(QString(5000, 'x'));
        log.Step(1);
    }
    EXPECT_LE(QFileInfo(path).size(), CrashLog::kMaxFileBytes);
    EXPECT_EQ(QDir(folder.filePath("logs")).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(log.Recent().size(), CrashLog::kRecentLines);
}

}  // namespace
}  // namespace koz
