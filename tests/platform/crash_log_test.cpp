#include "platform/crash_log.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/platform_fixture.h"

namespace koz {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CrashLogTest, AnExceptionIsOnDiskAtOnceWithItsTrailAndTheLogStaysSmall) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("logs/crash.log");
    CrashLog log(path);
    log.SetUserId("u1");
    log.Breadcrumb("two\nlines");
    log.RecordException("boom");
    EXPECT_EQ(ReadAll(path).toStdString(), "0.00 user u1\n0.00 log two lines\n0.00 exception boom\n");

    for (int line = 0; line < 1000; ++line) {
        log.Breadcrumb(QString(5000, 'x'));
        log.Step(1);
    }
    EXPECT_LE(QFileInfo(path).size(), CrashLog::kMaxFileBytes);
    EXPECT_EQ(QDir(folder.filePath("logs")).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(log.Recent().size(), CrashLog::kRecentLines);
    EXPECT_EQ(log.Recent().back(), "log " + QString(CrashLog::kMaxLineLength, 'x'));

    // A burst larger than a file between two steps keeps only its end.
    for (int line = 0; line < 2 * CrashLog::kMaxFileBytes / CrashLog::kMaxLineLength; ++line)
        log.Breadcrumb(QString(CrashLog::kMaxLineLength, 'y'));
    log.Step(1);
    EXPECT_LE(QFileInfo(path).size(), CrashLog::kMaxFileBytes);
    EXPECT_TRUE(ReadAll(path).endsWith("y\n"));
}

// A game that closes normally keeps the trail of its last moments, with their times.
TEST(CrashLogTest, TheLastLinesAreWrittenWhenTheLogCloses) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("crash.log");
    {
        CrashLog log(path);
        log.Step(1.25);
        log.Breadcrumb("leaving");
    }
    EXPECT_EQ(ReadAll(path).toStdString(), "1.25 log leaving\n");
}

// The game may be killed at any moment, so its trail goes to disk from the platform's step.
using CrashLogOfAPlatformTest = PlatformFixture;

TEST_F(CrashLogOfAPlatformTest, IsWrittenInTheFrameOfItsLines) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("crash.log");
    Platform device(network, engine.Settings(), engine.Random(),
                    {.server = LoopbackServer::Url().toString(), .crash_log_file = path});
    device.Crashes.Breadcrumb("dealt");
    device.Step(Driver::kFrame);
    EXPECT_EQ(ReadAll(path).toStdString(), "0.00 log dealt\n");
}

}  // namespace
}  // namespace koz
