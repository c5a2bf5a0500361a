/*
 * Checks the slides, the counting text and the fading text by letting the driver run a measured
 * time and then looking at the objects. The fixture builds a panel at (5, 80) with a label on it,
 * and time moves on in the waits, so each expectation depends on the sum of the waits since the
 * call.
 */
#include "table/my_tweener.h"

#include "core/coin_text.h"
#include "driver/driver.h"
#include "support/expect.h"

namespace koz {
namespace {

class Tweener : public testing::Test {
protected:
    Tweener() { panel.SetPosition({5, 80}); }

    Engine engine;
    Driver driver{engine};
    Object& panel = engine.Instantiate("Koz/Anchored.qml");
    Object& text = engine.Instantiate("Koz/Label.qml", &panel);
};

TEST_F(Tweener, APanelComesInStaysAndReturnsInASecond) {
    // The x of 99 in the target must have no effect: the panel stays at 5.
    MyTweener::XDoMoveAnchorYAndHide(panel, {99, -60}, 0.5, 3, true);
    // Coming in takes 0.5 and the stay 3, so the way back starts at 3.5 and ends at 4.5. At 4.0
    // the panel is still moving.
    driver.Wait(3.45);
    EXPECT_EQ(panel.Position(), QPointF(5, -60));
    driver.Wait(0.55);
    EXPECT_NE(panel.Position().y(), 80);
    driver.Wait(0.5);
    EXPECT_EQ(panel.Position(), QPointF(5, 80));

    MyTweener::XDoMoveAnchorYAndHideB(panel, {0, -60}, {0, 10}, 0.5, 0, true);
    driver.Wait(1.5);
    EXPECT_EQ(panel.Position().y(), 10);
}

TEST_F(Tweener, APopUpReportsItsEndUnlessAnotherSlideTakesOver) {
    int ends = 0;
    const auto count = [&] { ++ends; };
    MyTweener::XDoMoveAnchorYAndHideC(&text, count, panel, {0, -5}, 1, 2, true);
    driver.Wait(3.6);
    EXPECT_EQ(ends, 0);
    driver.Wait(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(panel.Position().y(), 80);

    MyTweener::XDoMoveAnchorYAndHideC(&text, count, panel, {0, -5}, 1, 2, true);
    driver.Wait(2);
    // Taking over mid-stay drops the running slide's callback and its return, so the count stays
    // at 1 and y stays at -5.
    MyTweener::XDoMoveAnchorAndHide(panel, {-250, 0}, 1, text, 0.5);
    driver.Wait(1.4);
    EXPECT_TRUE(text.IsActive());
    driver.Wait(5);
    EXPECT_FALSE(text.IsActive());
    EXPECT_EQ(panel.Position(), QPointF(-250, -5));
    EXPECT_EQ(ends, 1);
}

TEST_F(Tweener, ACoinTextCountsBetweenTheNumberParts) {
    text.SetText(FormatNumber(1.5) + "M");
    ASSERT_TRUE(MyTweener::TextUpdater(text, FormatNumber(2), "M"));
    driver.Wait(0.2);
    EXPECT_NEAR(ParseAbbreviated(text.Text()), 1.875e6, 1e4);
    driver.Wait(0.2);
    EXPECT_EQ(text.Text(), FormatNumber(2) + "M");

    ASSERT_TRUE(MyTweener::TextUpdater(text, ""));
    driver.Wait(0.4);
    EXPECT_EQ(text.Text(), FormatNumber(0));

    EXPECT_FALSE(MyTweener::TextUpdater(text, "many"));
    text.SetText("?");
    EXPECT_FALSE(MyTweener::TextUpdater(text, "1"));
}

TEST_F(Tweener, AFloatingTextGoesOnlyAfterItsFade) {
    // A QPointer turns null when its object is destroyed, so the deletion can be seen without
    // touching the panel.
    const QPointer<Object> floating = &panel;
    MyTweener::TextDoMoveYWithDelete(panel, 200, 1, text);
    driver.Wait(1.2);
    ASSERT_TRUE(floating);
    EXPECT_EQ(panel.Position().y(), 200);
    driver.Wait(0.1);
    EXPECT_FALSE(floating);
}

}  // namespace
}  // namespace koz
