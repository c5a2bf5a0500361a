#include "platform/device.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/stored_settings.h"

namespace koz {
namespace {

// A guest's password follows from the device's id, so the id must outlive the game; each profile has its own.
TEST(DeviceTest, TheIdIsDrawnOnceForEachProfileAndKeptAcrossStarts) {
    const QTemporaryDir folder;
    const QString profile = folder.filePath("profile.ini");
    QString first;
    {
        StoredSettings settings(profile);
        first = ThisDevice(settings).id;
        EXPECT_EQ(ThisDevice(settings).id, first);
        settings.Save();
    }
    StoredSettings again(profile);
    EXPECT_EQ(ThisDevice(again).id, first);
    StoredSettings other(folder.filePath("other.ini"));
    const QString second = ThisDevice(other).id;
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.isEmpty());
}

}  // namespace
}  // namespace koz
