#include <QTemporaryDir>

#include "engine/engine.h"
#include "support/expect.h"

namespace koz {
namespace {

struct Settings : testing::Test {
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
        StoredSettings settings(path);
        settings.SetFloat("GameSpeed", 0.35);
        settings.SetString("GameCounts", "çok");
    }
    EXPECT_EQ(StoredSettings(path).GetFloat("GameSpeed", 0.5), 0.35);
    EXPECT_EQ(StoredSettings(path).GetInt("GameCounts", 7), 7);

    Write("{\"GameSpeed\": \xff");
    EXPECT_EQ(StoredSettings(path).GetFloat("GameSpeed", 0.5), 0.5);
}

TEST_F(Settings, TheOperatorsFileOverridesKnownKeysOnly) {
    Config config;
    EXPECT_TRUE(config.Load(path));
    Write("[server]\nurl = https://koz.example\n");
    EXPECT_FALSE(config.Load(path));
    EXPECT_TRUE(config.Matches("server/url", "https://koz.example"));

    config.Set("server/url", "");
    EXPECT_FALSE(config.Matches("server/url", ""));
    Write("[server]\nurll = x\n");
    EXPECT_TRUE(config.Load(path).value_or("").contains("server/urll"));
}

TEST(Links, OnlyWebAndStoreAddressesOpen) {
    Engine engine;
    for (const char* good : {"https://koz.example/a", "market://details?id=koz"})
        EXPECT_TRUE(engine.OpenUrl(good));
    for (const char* bad : {"file:///etc/passwd", "smb://host/x", "javascript:alert(1)", ""}) {
        EXPECT_FALSE(engine.OpenUrl(bad)) << bad;
    }
}

}  // namespace
}  // namespace koz
