/*
 * Checks that settings outlast the object that wrote them, that unusable content gives the
 * caller's default, and that the operator's file and links accept only known keys and schemes. A
 * restart is played by opening a new StoredSettings on the same path, in a temporary folder made
 * for each test.
 */
#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "support/expect.h"

namespace koz {
namespace {

struct Settings : testing::Test {
    // Must stay above the path, whose initializer uses it.
    QTemporaryDir folder;
    QString path = folder.filePath("settings");

    void Write(const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_F(Settings, SurviveARestartAndDamageGivesTheDefaults) {
    {
        // The block ends this object before the file is opened again.
        StoredSettings settings(path);
        settings.SetFloat("GameSpeed", 0.35);
        settings.SetString("GameCounts", "çok");
    }
    EXPECT_EQ(StoredSettings(path).GetFloat("GameSpeed", 0.5), 0.35);
    // The stored text is no whole number, so the caller's 7 comes back.
    EXPECT_EQ(StoredSettings(path).GetInt("GameCounts", 7), 7);

    // The object is never closed and 0xff is not valid UTF-8, so the file cannot be parsed and the
    // 0.35 saved earlier is gone.
    Write("{\"GameSpeed\": \xff");
    EXPECT_EQ(StoredSettings(path).GetFloat("GameSpeed", 0.5), 0.5);
}

TEST_F(Settings, KeepEveryDigitAnEmptyTextAndARemovalInAFolderOfTheirOwn) {
    // The "profile" folder does not exist yet, so saving has to create it.
    path = folder.filePath("profile/settings");
    {
        StoredSettings settings(path);
        // Nine significant digits: writing only six would round it to 1234570.
        settings.SetFloat("BannerHeight", 1234567.25);
        settings.SetString("LastLoginType", "google");
    }
    // A short-lived object adds one key, and the keys already in the file have to survive its
    // write.
    StoredSettings(path).SetString("Nickname", "");
    {
        StoredSettings settings(path);
        EXPECT_EQ(settings.GetFloat("BannerHeight"), 1234567.25);
        EXPECT_EQ(settings.GetString("Nickname", "Misafir"), "") << "an emptied text is no missing one";
        settings.Remove("LastLoginType");
    }
    EXPECT_FALSE(StoredSettings(path).Has("LastLoginType")) << "a sign-out is remembered";
    // With the owner's bits masked out, anything left would be access for the group or others.
    EXPECT_EQ(QFileInfo(path).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              0)
        << "the file holds the account's session";
}

TEST_F(Settings, ANumberThatIsNoneGivesTheFallback) {
    // JSON has no such numbers, so they arrive as text, which a plain conversion to double would
    // accept.
    for (const char* stored : {"\"inf\"", "\"-inf\"", "\"nan\""}) {
        Write(QByteArray("{\"GameSpeed\": ") + stored + "}");
        EXPECT_EQ(StoredSettings(path).GetFloat("GameSpeed", 0.5), 0.5) << stored;
    }
}

TEST_F(Settings, AreOnDiskAfterEveryFrameNotOnlyWhenTheGameCloses) {
    Engine engine({.settings_path = path});
    engine.Settings().SetString("Session", "abc");
    engine.Step(0);
    // Read while the engine is still alive, so the write cannot have come from its shutdown.
    EXPECT_EQ(StoredSettings(path).GetString("Session"), "abc");
}

TEST_F(Settings, TheOperatorsFileOverridesKnownKeysOnly) {
    Config config;
    // Load returns a complaint, so true means failure, here because there is no file yet.
    EXPECT_TRUE(config.Load(path));
    Write("[server]\nurl = https://koz.example/a,b\n");
    EXPECT_FALSE(config.Load(path));
    EXPECT_TRUE(config.Matches("server/url", "https://koz.example/a,b")) << "commas and all";

    config.Set("server/url", "");
    EXPECT_FALSE(config.Matches("server/url", ""));
    Write("[server]\nurll = x\n");
    EXPECT_TRUE(config.Load(path).value_or("").contains("server/urll"));
}

TEST(Links, OnlyWebAndStoreAddressesOpen) {
    Engine engine;
    for (const char* good : {"https://koz.example/a", "market://details?id=koz"})
        EXPECT_TRUE(engine.OpenUrl(good));
    for (const char* bad : {"file:///etc/passwd", "smb://host/x", "javascript:alert(1)", "https:koz", ""}) {
        EXPECT_FALSE(engine.OpenUrl(bad)) << bad;
    }
}

}  // namespace
}  // namespace koz
