/*
 * Drives the menu over a card table the way a player would, by taps, the back key and drags, and
 * then reads the labels, sprites and card lists behind them. The seat plays cards until a
 * condition on the table's memory holds, which brings a test to a given trick or to a scored hand
 * before it opens the menu. The last test builds a world of its own for each screen size and
 * checks where the controls end up.
 */
#include "harness/seat_player.h"
#include "table/game_init.h"
#include "table/menu_fixture.h"

namespace koz {
namespace {

class TableMenuTest : public MenuFixture {
protected:
    // Looked up on every call and not kept, so that a test which changes scenes reads the table it
    // is at now.
    GameContext& Table() { return *player.Component<GameContext>(); }
    const CardMemory& Memory() { return Table().MyCardMemory; }
    // A score alone is not enough to stop at: the score board must have gone and the buttons must
    // be back, since the callers tap one of them next. The condition looks at the first score
    // entry, so it marks the first scored hand of a table.
    Outcome PlayOneHand() {
        return seat.PlayUntil([this] {
            return !Memory().MyScoreTable.front().Value.empty() && player.Shown("ButtonPanel") &&
                   !player.Shown("ScoreBoard");
        });
    }
    std::vector<Object*> HistoryRows() { return engine.Get("ContentHistory").Children(); }

    SeatPlayer seat{player};
};

TEST_F(TableMenuTest, TheRulesBoxOpensOnTheTablesPageUntilItHasBeenClosedOnce) {
    for (const bool by_back_key : {false, true}) {
        // Brings back the state of a first visit. Without this the second pass would find what the
        // first one saved, and the box would stay shut.
        settings.Remove("IsInfoShowA");
        engine.LoadScene("Gommeli");
        player.Wait(1);
        EXPECT_TRUE(engine.Get("RulesGommeli").Read("current").toBool());
        if (by_back_key) player.Back();
        if (!by_back_key) ASSERT_OK(player.Tap("CloseInfo"));
        EXPECT_FALSE(player.Shown("Menu"));

        // A different table is loaded here, which shows that one closing counts for the other
        // tables too.
        engine.LoadScene("Ihale");
        player.Wait(1);
        EXPECT_FALSE(player.Shown("Menu"));
    }
    // Closing it gives the cards back also when it was opened from the menu.
    ASSERT_OK(Tap({"PropertiesButton", "InfoButton", "CloseInfo"}));
    // Two tricks can be won only if the cards take taps again after the box is closed.
    ASSERT_OK(seat.PlayUntil([&] { return Memory().WinnerList.size() == 2; }, 60));
}

TEST_F(TableMenuTest, AsksBeforeLeavingOnceAHandIsScoredAndAlwaysOnTheBackKey) {
    // No hand has been scored yet, so the switch to the other table goes through without a
    // question.
    ASSERT_OK(Tap({"ihaleButton", "PropertiesButton", "EsliihaleButton"}));
    EXPECT_EQ(player.Scene(), "Esli");
    player.Back();
    player.Back();
    EXPECT_EQ(player.Text("PrompText"), "Ana Menüye Dönmek İstediğinizden Emin Misiniz?");
    ASSERT_OK(Tap({"PromptNo", "ContinueButton"}));

    // From here on there is a score to lose, and the kind of button that switched at once above
    // now asks first.
    ASSERT_OK(PlayOneHand());
    ASSERT_OK(Tap({"PropertiesButton", "OnlineButton"}));
    EXPECT_EQ(player.Text("PrompText"), "Online Oyuna Geçmek İstediğinizden Emin Misiniz?");
    // No keeps the scene, and the next button brings its own question. The scene must still be the
    // old one until Yes is tapped.
    ASSERT_OK(Tap({"PromptNo", "KozMacaButton"}));
    EXPECT_EQ(player.Text("PrompText"), "Oyunu Terkedip Yeni Oyun Açmak İstediğinizden Emin Misiniz?");
    EXPECT_EQ(player.Scene(), "Esli");
    ASSERT_OK(player.Tap("PromptYes"));
    EXPECT_EQ(player.Scene(), "KozMaca");
    // The new table has no scored hand, yet going back to the main menu still takes a Yes.
    ASSERT_OK(Tap({"PropertiesButton", "MainButton", "PromptYes"}));
    EXPECT_EQ(player.Scene(), "Main");
}

TEST_F(TableMenuTest, SavedOptionsReachTheRunningTableAndNamesStayLiteral) {
    ASSERT_OK(Tap({"ihaleButton", "PropertiesButton", "OptionButton"}));
    // The name looks like a rich text tag. A label that took it as markup would swallow the tag,
    // and the check on User2T would fail.
    ASSERT_OK(player.Type("CustomPlayerName2", "<size=90>A"));
    // Choices count from 0: entry 1 of GameCount stands for three games, hence "1/3" below, and
    // entry 1 of BackGroundStyle gives "felt/1".
    ASSERT_OK(player.Choose("GameCount", 1));
    ASSERT_OK(player.Choose("BackGroundStyle", 1));
    ASSERT_OK(Tap({"YesButton", "ContinueButton"}));

    EXPECT_THAT(player.Text("User2T").toStdString(), testing::StartsWith("<size=90>A"));
    EXPECT_EQ(player.Text("CurrentGame"), "1/3");
    EXPECT_EQ(engine.Get("MyTable").GetSprite().name, "felt/1");
}

TEST_F(TableMenuTest, OnlyItsButtonDealsAgainAndNotASwipeOverTheMenu) {
    ASSERT_OK(Tap({"ihaleButton", "PropertiesButton", "OptionButton"}));
    // A copy, so that it still holds the old cards when the table has dealt again.
    const Cards hand = Table().AllUsers.AllUser[0].UserCardList;
    player.Drag({100, 400}, {500, 400}, 0.05);
    EXPECT_TRUE(Table().AllUsers.AllUser[0].UserCardList == hand);

    ASSERT_OK(Tap({"NoButton", "NewGameButton"}));
    EXPECT_FALSE(Table().AllUsers.AllUser[0].UserCardList == hand);
    EXPECT_FALSE(player.Shown("Menu"));
}

TEST_F(TableMenuTest, HistoryShowsTwoTricksDuringPlayAndAllBetweenHands) {
    const QColor leader(255, 247, 137), winner(126, 255, 137);
    const QString places[] = {"BottomBack", "RightBack", "LeftBack"};
    ASSERT_OK(Tap({"GommeliButton", "PropertiesButton1"}));
    ASSERT_EQ(HistoryRows().size(), 1);
    EXPECT_EQ(player.Text("HistoryCount"), "0. El");
    ASSERT_OK(player.Tap("CloseHistory"));

    // Three players make a trick of three cards, so seven cards are two whole tricks and the first
    // card of the third.
    ASSERT_OK(seat.PlayUntil([&] { return Memory().ThrowCardList.size() == 7; }));
    // Stops the table's time, so that no eighth card falls while the rows are compared with
    // ThrowCardList.
    engine.TimeScale = 0;
    ASSERT_OK(player.Tap("PropertiesButton1"));
    const std::vector<Object*> rows = HistoryRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->Get("HistoryCount").Text(), "2. El");
    EXPECT_EQ(rows[1]->Get("HistoryCount").Text(), "3. El");
    // Starts at card 3 because the first trick is no longer listed. Cards 3 to 5 belong to row 0
    // (3 / 3 - 1) and card 6 to row 1 (6 / 3 - 1).
    for (int index = 3; index < 7; ++index) {
        const MyCard& card = Memory().ThrowCardList[index];
        const Object& place = rows[index / 3 - 1]->Get(places[card.UserId - 1]);
        // UserId counts from 1 and WinnerList from 0. Card 6 is left out because its trick has no
        // winner yet. Winning goes before leading: if the player of card 3 took the trick, that
        // card has the winner's colour and not the leader's.
        const bool won = index < 6 && card.UserId - 1 == Memory().WinnerList[1];
        EXPECT_TRUE(place.IsActive());
        EXPECT_EQ(place.GetSprite().name, "cards/1/" + QString::number(card.IMG));
        EXPECT_EQ(place.Color(), won ? winner : index % 3 == 0 ? leader : QColor(Qt::white));
    }
    ASSERT_OK(player.Tap("CloseHistory"));
    EXPECT_TRUE(HistoryRows().empty());

    // Time must run again before the hand can be played to its end.
    engine.TimeScale = 1;
    ASSERT_OK(PlayOneHand());
    ASSERT_OK(player.Tap("PropertiesButton1"));
    EXPECT_EQ(HistoryRows().size(), 16);
}

// The strip is about an eighth of the screen's height, and a large banner also moves panels up.
TEST(MenuLayout, EveryControlIsOnTheScreenAndAboveTheBanner) {
    // The strip is what the banner takes from the bottom, in the same units as the height: on the
    // 1200 screen a control must end at 1038 or higher.
    const struct {
        int width, height, strip;
        const char* banner;
    } screens[] = {{540, 960, 100, "l1"},
                   {540, 960, 150, "l6"},
                   {540, 1200, 162, "l5"},
                   {540, 1260, 162, "l1"},
                   {768, 1024, 110, "l6"}};
    // Each pair is a control to tap and the one to measure afterwards. The order matters, as each
    // tap needs the panel that the taps before it left open: Choice0 exists only after GameCount
    // has opened its list.
    const std::pair<const char*, const char*> steps[] = {
        {"OptionButton", "YesButton"},
        {"GameCount", "Choice6"},
        {"Choice0", "NoButton"},
        {"NoButton", "ExitButton"},
        {"InfoButton", "CloseInfoMain"},
        {"CloseInfoMain", "ihaleButton"},
        {"ihaleButton", "PropertiesButton"},
        {"PropertiesButton1", "CloseHistory"},
        {"CloseHistory", "PropertiesButton"},
        {"PropertiesButton", "MainButton"},
    };
    for (const auto& screen : screens) {
        World world;
        AppOptions options = world.OptionsFor("player");
        options.engine.screen = Screen::Phone(screen.width, screen.height);
        Player& player = world.Start(options);
        Engine& engine = player.GetEngine();
        // Goes in before the scene is loaded, so that Main is built with this banner's size known.
        player.Settings().SetString("largeb", screen.banner);
        engine.LoadScene("Main");
        player.Wait(0.1);

        for (const auto& [tap, lowest] : steps) {
            SCOPED_TRACE(testing::Message() << screen.height << " " << tap);
            ASSERT_OK(player.Tap(tap));
            // Reserving and laying out by hand after each tap makes the positions read below take
            // the strip into account, also for a panel or scene that the tap has just opened.
            engine.GetStage().ReserveBottom(screen.strip);
            engine.GetStage().Layout();
            const QQuickItem* item = player.Find(lowest)->Item();
            const QRectF area = item->mapRectToScene(item->boundingRect());
            EXPECT_GE(area.top(), 0);
            EXPECT_LE(area.bottom(), screen.height - screen.strip);
        }
    }
}

}  // namespace
}  // namespace koz
