/*
 * Drives the customising mode of a table's corner icons with simulated fingers: what starts it,
 * what a drop changes and what remains once it ends. Hold leaves the finger down, so Lift has to
 * follow to drag the icon somewhere and let go. An icon's parent is its slot, and that is how a
 * swap is recognised.
 */
#include "table/corner_icons.h"

#include "table/menu_fixture.h"

namespace koz {
namespace {

class CornerIcons : public MenuFixture {
protected:
    void SetUp() override { ASSERT_OK(player.Tap("ihaleButton")); }

    QPointF Centre(const QString& name) {
        return engine.GetScreen().ToScreen(engine.Get(name).WorldPosition());
    }
    QString SlotOf(const QString& icon) { return engine.Get(icon).Parent()->Name(); }
    bool Customising() { return player.Statics().ShowCustomization; }
    void Hold(const QString& icon, double seconds) {
        player.Press(Centre(icon));
        player.Wait(seconds);
    }
    // The waits let the game see the move before the release, and the release before the caller
    // checks anything.
    void Lift(QPointF point) {
        player.Move(point);
        player.Wait(0.1);
        player.Release(point);
        player.Wait(0.1);
    }

    const QString menu = "PropertiesButton";
    const QString trump = "SelectedTrumpArea";
};

TEST_F(CornerIcons, OnlyALongPressStartsTheModeAndTheIconsThenOpenNothing) {
    Hold(trump, 1.9);
    Lift(Centre(trump));
    player.Wait(1);
    EXPECT_FALSE(Customising());

    Hold(menu, 2.7);
    EXPECT_TRUE(Customising());
    // The held icon stays level and grows, while the others tilt.
    EXPECT_EQ(engine.Get(menu).Angle(), 0);
    EXPECT_EQ(engine.Get(menu).Scale().x(), 1.3);
    EXPECT_NE(engine.Get(trump).Angle(), 0);
    Lift(Centre(menu));

    ASSERT_OK(Tap({menu, "PropertiesButton1", "ShowScoreTableButton"}));
    player.TapAt(engine.GetScreen().ToScreen({2.2, 3.5}));  // Bare felt.
    EXPECT_TRUE(Customising());
    for (const char* panel : {"Menu", "HistoryMenu", "ScoreBoard"})
        EXPECT_FALSE(player.Shown(panel)) << panel;

    ASSERT_OK(Tap({"CustomizeDone", menu}));
    EXPECT_TRUE(player.Shown("Menu"));
}

TEST_F(CornerIcons, ADropSwapsTwoIconsForGood) {
    const QString menu_slot = SlotOf(menu), trump_slot = SlotOf(trump);
    const QPointF menu_place = Centre(menu), trump_place = Centre(trump);
    Hold(menu, 2.1);
    Lift(trump_place);
    // Once the mode is on, a short press is enough to pick up an icon. Dropped on no slot, it
    // returns to the one it had, here the menu's former slot.
    Hold(trump, 0.1);
    Lift(engine.GetScreen().Centre());  // On no slot.
    ASSERT_OK(player.Tap("CustomizeDone"));

    EXPECT_EQ(Centre(menu).toPoint(), trump_place.toPoint());
    EXPECT_EQ(Centre(trump).toPoint(), menu_place.toPoint());
    // The key is the slot's name and the value is the icon that lies in it.
    EXPECT_EQ(settings.GetString(menu_slot), trump);

    Player& again = world.Restart(player);
    // This opens a different table from SetUp's, so the arrangement is shared between the two.
    ASSERT_OK(again.Tap("GommeliButton"));
    EXPECT_EQ(again.Find(menu)->Parent()->Name(), trump_slot);
    EXPECT_EQ(again.Find(trump)->Parent()->Name(), menu_slot);
}

TEST_F(CornerIcons, NothingOfTheModeOutlastsItOrItsTable) {
    const QPointF home = Centre(menu);
    Hold(menu, 2.7);
    Lift(home);
    ASSERT_OK(player.Tap("CustomizeDone"));  // While the icon still shrinks.
    EXPECT_EQ(engine.Get(menu).Scale().x(), 1);
    EXPECT_EQ(engine.Get(menu).Angle(), 0);
    player.Drag(home, Centre(trump), 1);
    EXPECT_EQ(Centre(menu).toPoint(), home.toPoint());

    Hold(menu, 2.1);
    // The scene goes away while the finger is still down, and the late release must not bring the
    // mode back.
    engine.LoadScene("Esli");
    Lift(home);
    EXPECT_FALSE(Customising());
}

TEST_F(CornerIcons, AHeldButtonFreesTheIconsWithoutTheMode) {
    Object& slot = engine.Get(SlotOf(menu));
    player.Component<ScreenClick>()->MyCustomizationButtonHold(slot);
    player.Wait(0.5);
    EXPECT_FALSE(Customising());
    EXPECT_NEAR(slot.Alpha(), 0.3, 0.01);
    player.Component<ScreenClick>()->MyCustomizationButtonUp(slot);
    // The icons can be dragged now although Customising() was false during the hold.
    player.Drag(Centre(trump), Centre(menu), 1);
    EXPECT_EQ(SlotOf(trump), slot.Name());
}

}  // namespace
}  // namespace koz
