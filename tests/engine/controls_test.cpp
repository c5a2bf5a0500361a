/*
 * Sends pointer and key input to a page of controls and checks which of them react, what they
 * report and how labels are styled. The fixture builds a new engine, driver and page for each
 * test. Handlers are tied to an owner object and note their calls in local lists or counters,
 * which the tests compare once the driver has run its frames. The markup test needs no engine and
 * compares strings only.
 */
#include "driver/driver.h"
#include "engine/markup.h"
#include "support/expect.h"

namespace koz {
namespace {

struct Controls : testing::Test {
    // Members are built in this order and destroyed in reverse: the driver and the canvas need the
    // engine, so it must come first.
    Engine engine;
    Driver driver{engine};
    Object& canvas = engine.Instantiate("tests/Controls.qml");
    QObject owner;
};

TEST_F(Controls, ATapReachesOnlyWhatIsVisibleUncoveredAndEnabled) {
    QStringList tapped;
    // The button is captured by value because the loop variable ends with each pass, while the
    // list is shared by reference.
    for (Object* button : canvas.Buttons())
        button->OnClick(&owner, [&, button] { tapped << button->Name(); });

    EXPECT_FALSE(driver.Tap("Behind"));
    ASSERT_OK(driver.Tap("Row8"));
    engine.Get("Save").SetInteractable(false);
    EXPECT_FALSE(driver.Tap("Save"));
    // Box covers Behind, so the same tap that failed before now gets through.
    engine.Get("Box").Hide();
    ASSERT_OK(driver.Tap("Behind"));

    EXPECT_THAT(tapped, testing::ElementsAre("Row8", "Behind"));
}

// Taps that come within one frame are handled in it one after the other.
TEST_F(Controls, ATapGoesNowhereOnceAnEarlierOneOfTheFrameHidDisabledOrDeafenedItsButton) {
    Object& save = engine.Get("Save");
    // Three ways to turn Save away. All of them are undone at the end of each pass, since the next
    // case uses the same button.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"hidden", [&] { save.Hide(); }},
        {"disabled", [&] { save.SetInteractable(false); }},
        {"deaf", [&] { save.ReactsToTaps = false; }},
    };
    for (const auto& [how, turn_away] : cases) {
        QStringList tapped;
        engine.Get("Row0").OnClick(&owner, [&, turn_away] {
            tapped << "Row0";
            turn_away();
        });
        save.OnClick(&owner, [&] { tapped << "Save"; });
        std::array<QPointF, 2> points;
        // Both points are found before the first press, so only presses and releases lie between
        // the two taps and they fall into one frame.
        ASSERT_OK(driver.Aim(engine.Get("Row0"), points[0]));
        ASSERT_OK(driver.Aim(save, points[1]));
        for (const QPointF point : points) {
            driver.Press(point);
            driver.Release(point);
        }
        // The taps are handled during this wait. Row0's handler turns Save away, so the second
        // tap, already sent, must find no taker.
        driver.Wait(2 * Driver::kFrame);
        EXPECT_THAT(tapped, testing::ElementsAre("Row0")) << how;

        // The handlers hold references to this pass's list, so they have to go before it does.
        engine.Get("Row0").ClearClicks();
        save.ClearClicks();
        save.Show();
        save.SetInteractable(true);
        save.ReactsToTaps = true;
    }
}

TEST_F(Controls, ThePointerTellsADoubledPressOnceAndATapFromADrag) {
    Object& line = engine.Get("Line");
    line.SetText("Ses");
    QStringList events;
    PointerEvents& pointer = line.Pointer();
    for (auto [event, name] : {std::pair(&pointer.Down, "down"),
                               {&pointer.Up, "up"},
                               {&pointer.DragBegin, "begin"},
                               {&pointer.Drag, "drag"},
                               {&pointer.DragEnd, "end"},
                               {&pointer.Drop, "drop"}}) {
        event->Listen(&owner, [&events, name](QPointF) {
            // Only a run of "drag" is folded into one entry, because its length depends on the
            // number of frames. Any other event that came twice would still show up and fail the
            // check.
            const bool repeated = !events.isEmpty() && events.back() == name && events.back() == "drag";
            if (!repeated) events << name;
        });
    }
    const std::optional<QPointF> point = driver.PointOn(line);
    ASSERT_TRUE(point);

    // A touch that no control takes comes a second time as a mouse event.
    driver.Press(*point);
    driver.Press(*point);
    driver.Release(*point);
    driver.Release(*point);
    driver.Wait(4 * Driver::kFrame);
    EXPECT_THAT(events, testing::ElementsAre("down", "up"));

    events.clear();
    // On release "up" comes before "end", and the line gets no "drop" from its own drag.
    driver.Drag(*point, *point + QPointF(0, 60), 0.2);
    EXPECT_THAT(events, testing::ElementsAre("down", "begin", "drag", "up", "end"));
}

TEST_F(Controls, ValuesReportChangesByHandAndByCode) {
    int changes = 0;
    for (const char* name : {"Name", "Count", "Volume", "Sound"})
        engine.Get(name).OnChange(&owner, [&] { ++changes; });

    // Four inputs, one for each control, make four changes. The tap on Volume lands in its middle,
    // hence 0.5, and the typed text is a single character, so it counts once.
    ASSERT_OK(driver.Choose("Count", 2));
    ASSERT_OK(driver.Tap("Sound"));
    ASSERT_OK(driver.Tap("Volume"));
    ASSERT_OK(driver.Type("Name", "ş"));
    EXPECT_EQ(engine.Get("Count").Index(), 2);
    EXPECT_TRUE(engine.Get("Sound").IsOn());
    EXPECT_NEAR(engine.Get("Volume").Value(), 0.5, 0.01);
    EXPECT_EQ(driver.Text("Name"), "ş");
    EXPECT_EQ(changes, 4);

    // Setting values from code reports as well: two calls bring the count from 4 to 6.
    engine.Get("Count").SetIndex(0);
    engine.Get("Name").SetText("Ali");
    EXPECT_EQ(changes, 6);
}

TEST_F(Controls, BackspaceIsTheBackKeyOnlyOutsideATextField) {
    ASSERT_OK(driver.Type("Name", "Ali"));
    // The focused field consumes the key and loses a letter, so the game sees no back key.
    driver.Key(Qt::Key_Backspace);
    EXPECT_FALSE(engine.GetInput().BackPressed());
    EXPECT_EQ(driver.Text("Name"), "Al");

    driver.Back();
    EXPECT_TRUE(engine.GetInput().BackPressed()) << "the phone's back button works while typing";

    // Tapping another control takes the focus from the text field.
    ASSERT_OK(driver.Tap("Save"));
    driver.Key(Qt::Key_Backspace);
    EXPECT_TRUE(engine.GetInput().BackPressed());

    // Typing focuses the field again, and hiding Box then takes the field out of play while it
    // still has the focus.
    ASSERT_OK(driver.Type("Name", "Ali"));
    engine.Get("Box").Hide();
    driver.Key(Qt::Key_Backspace);
    EXPECT_TRUE(engine.GetInput().BackPressed()) << "a hidden field takes no keys";
}

TEST_F(Controls, AnAnchoredPanelSlidesInWithYUpAndAnItemGoesToAWorldPoint) {
    EXPECT_FALSE(driver.Shown("Toast"));
    // With y pointing up, -30 lies 30 units below the anchor.
    engine.Get("Toast").MoveYTo(-30, 0.5);
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Shown("Toast"));

    Object& button = engine.Get("Behind");
    // The goal is taken relative to where the button stands, so the test does not depend on the
    // page's layout.
    const QPointF goal = button.WorldPosition() + QPointF(1, 1);
    button.SetWorldPosition(goal);
    EXPECT_LT(QLineF(button.WorldPosition(), goal).length(), 1e-6)
        << "a laid-out item goes to a world point too";
}

TEST_F(Controls, ALabelFadesAsAWholeColouredRunsAndAll) {
    Object& line = engine.Get("Line");
    line.SetText("<color=red>+5</color> puan");
    line.FadeTo(0.25, 0.5);
    driver.Wait(0.5);
    // The fade acts on the item's opacity, so the red run and the plain text dim together. 0.25 is
    // exact in binary, which allows an exact comparison.
    EXPECT_EQ(line.Alpha(), 0.25);
    EXPECT_EQ(line.Item()->opacity(), 0.25);
}

TEST(Markup, KnowsOnlyColourAndSizeAndLeavesTypedTextAlone) {
    // Markup puts alpha last and the html puts it first, so #11223380 becomes #80112233. Sizes are
    // capped at 200, an unknown colour leaves a bare font tag, and unknown tags are escaped. Text
    // wrapped in Literal never acts as a tag, and it is escaped only when the result is html.
    const std::pair<QString, QString> cases[] = {
        {"<COLOR=#11223380>5</Color>/0", "<font color=\"#80112233\">5</font>/0"},
        {"<size=10> +5</size>\n", "<font style=\"font-size:10px\">&nbsp;+5</font><br>"},
        {"<img src=x><b>", "&lt;img src=x&gt;&lt;b&gt;"},
        {"<color=white>" + Literal("</color>&"), "<font color=\"#ffffffff\">&lt;/color&gt;&amp;"},
        {"<size=9999>!</size><color=nonsense>?</color>",
         "<font style=\"font-size:200px\">!</font><font>?</font>"},
        {Literal("Ali <3"), "Ali <3"},
    };
    for (const auto& [markup, html] : cases) EXPECT_EQ(Style(markup).text, html);
    // Only rich text knows sizes, and plain text is the cheapest.
    EXPECT_EQ(Style("<color=red>5</color><size=10>+</size>").format, StyledText::kRich);
    EXPECT_EQ(Style("<color=red>5</color>").format, StyledText::kColored);
    EXPECT_EQ(Style(Literal("<3")).format, StyledText::kPlain);
    // Plain text drops the tags but keeps a typed "<size=9>", since that is content.
    EXPECT_EQ(PlainText("<color=red>!</color>" + Literal("<size=9>")), "!<size=9>");
}

}  // namespace
}  // namespace koz
