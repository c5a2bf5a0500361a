/*
 * Checks the debug tools that configuration values unlock: a frame-time display and debugger
 * panel, a notch simulation, keys for pausing and captures, and some layout experiments. The
 * keywords are compared with the player's own name when the start scene loads, so Reopen stores
 * the name first and then loads "Main".
 */
#include <QDir>
#include <QImageReader>
#include <QQuickWindow>

#include "table/debug/experiments.h"
#include "table/menu_fixture.h"

namespace koz {
namespace {

class DebugTools : public MenuFixture {
protected:
    void Reopen(const QString& own_name) {
        settings.SetString("CustomPlayerName", own_name);
        engine.LoadScene("Main");
        player.Wait(3);
    }
};

TEST_F(DebugTools, AreOutOfAPlayersReachUntilTheSettingsAllowThem) {
    Reopen("");
    player.Key(Qt::Key_T);
    EXPECT_EQ(engine.TimeScale, 1);
    EXPECT_FALSE(player.Shown("FpsText"));

    engine.GetConfig().Set("debug/fps_keyword", "karesayi");
    Reopen("Ali");
    EXPECT_FALSE(player.Shown("FpsText"));
    EXPECT_FALSE(player.Shown("ShowDebugger"));

    Reopen("karesayi");
    // One step lasts a sixtieth of a second: 1000 / 60 = 16.7 ms.
    EXPECT_EQ(player.Text("FpsText"), "16.7 ms (60 fps)");
    ASSERT_OK(player.Tap("ShowDebugger"));
    const double angle = engine.Get("DebugSpinner").Angle();
    player.Wait(0.5);
    // The spinner turns 80 degrees a second, hence 40 in half a second.
    EXPECT_NEAR(engine.Get("DebugSpinner").Angle() - angle, 40, 0.01);
    ASSERT_OK(Tap({"ClearDebugger", "DisconnectTest", "HideDebugger"}));

    engine.GetConfig().Set("debug/notch_keyword", "centik");
    // The space and the capital do not keep this name from matching the keyword. The whole
    // interface then moves down by 48, and the tap below must still find its button.
    Reopen("Cen tik");
    EXPECT_NEAR(engine.GetStage().Root()->mapToScene({}).y(), 48, 0.01);
    ASSERT_OK(player.Tap("ExitButton"));
    EXPECT_TRUE(player.Shown("PromptMenu"));
}

TEST_F(DebugTools, KeysPauseResumeAndSaveNumberedCaptures) {
    engine.GetConfig().Set("debug/keys", "true");
    Reopen("Ali");
    player.Key(Qt::Key_T);
    EXPECT_EQ(engine.TimeScale, 0);
    // Keys have to work while the time scale is 0, or a paused game could not be resumed.
    player.Key(Qt::Key_U);
    EXPECT_EQ(engine.TimeScale, 1);

    const QTemporaryDir folder;
    const QString working_folder = QDir::currentPath();
    // Captures go to the working folder, which the whole process shares, so it is switched to a
    // temporary one here and restored at the end.
    QDir::setCurrent(folder.path());
    engine.GetStage().Window().show();
    for (int capture = 0; capture < 2; ++capture) {
        player.Key(Qt::Key_N);
        engine.GetStage().Capture();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();  // A capture is written in the turn after it was made.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList({"yeni_resim250.jpg", "yeni_resim251.jpg"}));
    // A capture is four times the 540 x 960 window in each direction, so 2160 x 3840.
    EXPECT_EQ(QImageReader("yeni_resim251.jpg").size(), QSize(540, 960) * 4);
    QDir::setCurrent(working_folder);
}

TEST(Experiments, FanSpritesBetweenTheEdgesOfAPixelExactScreen) {
    Engine engine;
    Object& hand = engine.Create("User1");
    for (int index = 0; index < 3; ++index) {
        Object& card = engine.Create(QString::number(index));
        card.SetWorldSprite({"cards/back", {1.6, 2.3}});
        card.SetTag("Player");
    }
    Object& handle = engine.Create("MySap0");
    hand.Add<PerfectPixel>();
    hand.Add<NewPos>();
    engine.Get("0").Add<MoveObject>();
    // A step of zero seconds lets the components act without any time passing.
    engine.Step(0);

    EXPECT_DOUBLE_EQ(engine.GetScreen().PixelsPerUnit(), 100);
    // The outer two cards mirror each other at 1.9 units from the middle. They are looked up
    // through the hand although they were created on the engine.
    EXPECT_NEAR(hand.Get("0").WorldPosition().x(), -1.9, 0.01);
    EXPECT_NEAR(hand.Get("2").WorldPosition().x(), 1.9, 0.01);
    EXPECT_NEAR(hand.Get("1").WorldPosition().y(), -3.65, 0.01);
    EXPECT_GT(handle.Angle(), 0);
}

}  // namespace
}  // namespace koz
