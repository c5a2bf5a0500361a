/*
 * Checks where things lie on screens of different shapes: the cards in a hand, the cards of a
 * trick, the score board and the scaled panels. Most tests open a real table, let it settle, and
 * turn card positions into screen pixels to compare them with the banner, the edges and whatever
 * lies on top. Screen y grows upwards from the bottom, where the banner is, so being clear of the
 * banner means having a larger y than its height.
 */
#include "support/layout_checks.h"
#include "table/card_properties.h"
#include "table/screen_fit.h"
#include "table/table_fixture.h"

namespace koz {
namespace {

TEST(Fan, KeepsItsStepUntilTheRowWouldPassTheEdge) {
    EXPECT_EQ(PoseInFan(0, 1, 1.6, 2.8).angle, 0);
    // Three cards have two steps between them, so the first is one full step of 1.6 from the
    // middle.
    EXPECT_NEAR(PoseInFan(0, 3, 1.6, 2.8).angle, 1.6, 1e-9);
    // Seven cards at the full step would pass the edge, so the row is squeezed and its ends stay
    // at 1.9 on either side.
    EXPECT_NEAR(PoseInFan(0, 7, 1.6, 2.8).position.x(), -1.9, 0.01);
    EXPECT_NEAR(PoseInFan(6, 7, 1.6, 2.8).position.x(), 1.9, 0.01);
}

struct Phone {
    int width, height, banner;
};

class OnEveryScreen : public testing::WithParamInterface<Phone>, public TableFixture {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so it can already choose the
    // screen here.
    OnEveryScreen() : TableFixture(Screen::Phone(GetParam().width, GetParam().height)) {
        player.Wait(3);  // The adverts reserve a strip of their own first.
        player.GetEngine().GetStage().ReserveBottom(GetParam().banner);
    }

    // The middle of each card's rank must be in plain view, and a tap there must reach that card.
    void ExpectReadable(int seat_index) {
        Engine& engine = player.GetEngine();
        // What the banner leaves of the screen, in pixels.
        const QRectF free(0, GetParam().banner, GetParam().width, GetParam().height - GetParam().banner);
        for (const TableCard* card : table->UserCard->HandOf(seat_index)) {
            SCOPED_TRACE(card->GetObject().Name().toStdString());
            // In the card's own units, where its corners lie at 0.8 and 1.15 from the middle, this
            // is the rank in the upper left corner. Going through the card's transform keeps the
            // point right when the card is tilted or scaled.
            const QPointF rank = card->GetObject().ToWorld().map(QPointF(-0.58, 0.82));
            EXPECT_TRUE(free.contains(engine.GetScreen().ToScreen(rank)));
            const QPointF suit = card->GetObject().ToWorld().map(QPointF(-0.58, 0.42));
            EXPECT_GT(engine.GetScreen().ToScreen(suit).y(), GetParam().banner);
            // Neighbours in a fan overlap, so the card must come first among all that lie at this
            // point, or a tap on its rank would play another card.
            EXPECT_EQ(engine.CollidersAt(rank).front(), &card->GetObject());
            EXPECT_EQ(engine.GetStage().UiAt(engine.GetScreen().ToScreen(rank)), nullptr);
        }
    }
};

TEST_P(OnEveryScreen, EveryOpenCardCanBeReadAndTapped) {
    Open(Variant::ThreeSeats);
    ExpectReadable(0);
    for (const int winner : {1, 2, 3}) {
        Open(Variant::Partners, DealFavouring(winner));
        ASSERT_OK(player.Tap("Pas"));
        player.Wait(0.4);
        ExpectReadable(0);
        // Seat 2 lies open itself when it wins, because its partner is the local player; for
        // winners 1 and 3 it is the hand of the other one.
        ExpectReadable(winner == 2 ? 2 : GetMyPartnerId(winner));
    }
    ASSERT_OK(player.Tap("ShowScoreTableButton"));
    EXPECT_GT(player.PointOn(*player.Find("ScoreBoard/Close")).value().y(), GetParam().banner + 30);
}

TEST_P(OnEveryScreen, AWholeTrickLeavesTheSeatsAndEveryIndexInView) {
    const auto trick = [&](int cards) {
        // The lambda returns a value and an ASSERT can only return nothing, so this has to be an
        // EXPECT.
        EXPECT_TRUE(PlayCards(cards));
        // The last card is counted as played when it leaves the hand, so its flight has to end
        // before anything is measured.
        player.Wait(table->CP->Speed + 0.1);
        ShownCards objects;
        for (const MyCard& card : table->MyCardMemory.ThrowCardList)
            objects.push_back(player.Find(CardObjectName(card)));
        return objects;
    };
    for (const Variant variant : {Variant::Auction, Variant::ThreeSeats}) {
        SCOPED_TRACE(static_cast<int>(variant));
        Open(variant);
        ExpectClear(player, trick(variant == Variant::ThreeSeats ? 3 : 4));
    }
    for (const int winner : {1, 2, 3}) {
        SCOPED_TRACE(winner);
        Open(Variant::Partners, DealFavouring(winner));
        ASSERT_OK(player.Tap("Pas"));
        const int open = winner == 2 ? 2 : GetMyPartnerId(winner);
        ShownCards hand;
        // The trick is played before the open hand is read, so the card that hand has given is not
        // counted in both.
        const ShownCards played = trick(4);
        for (const TableCard* card : table->UserCard->HandOf(open)) hand.push_back(&card->GetObject());
        ExpectClear(player, played, hand);
        // Whichever hand they came from, the cards on the table are alike but for the one that closed it.
        const auto width = [&](const Object* card) {
            return OnScreen(player.GetEngine(), *card).boundingRect().width();
        };
        // Leaves out the first card, which is the measure, and the last, which closed the trick.
        // Of four cards the second and third are compared.
        for (const Object* card : std::span(played).subspan(1, played.size() - 2))
            EXPECT_NEAR(width(card), width(played.front()), 0.5) << card->Name().toStdString();
    }
}
INSTANTIATE_TEST_SUITE_P(Table, OnEveryScreen,
                         testing::Values(Phone{720, 960, 100}, Phone{540, 960, 100}, Phone{540, 1260, 162},
                                         Phone{540, 1080, 220}),
                         [](const auto& info) {
                             // Test names must differ, and the ratio in whole percent does: 720 by
                             // 960 gives 75, 540 by 960 gives 56, and the other two give 42 and
                             // 50.
                             return std::to_string(info.param.width * 100 / info.param.height);
                         });

TEST(ScreenFit, FollowsTheScreensShape) {
    struct Case {
        int height;
        double match, static_match, panel_scale, corner_x;
    };
    for (const Case& c : {Case{1440, -1, -1, 1, 8},
                          {2160, -1, -1, 0.862, 17},
                          {2232, 0.9, 0.47, 0.834, 17},
                          {2340, 0.85, 0.43, 0.796, 17}}) {
        Engine engine({.screen = Screen::Phone(1080, c.height)});
        Object& hud = engine.Instantiate("table/TableHud.qml");
        Object& boards = engine.Instantiate("table/TableBoards.qml");
        Object& felt = engine.Create("Felt");
        felt.SetWorldSprite({.sprite = "felt/0", .size = {10, 6}});
        felt.Add<FullScreen>();
        hud.Add<ScaleIphoneStyle>();
        boards.Add<ScaleIphoneStyleStatic>();
        boards.Get("WinnerPanel").Add<UserInfoResizer>();
        // Runs one step without letting time pass, so that the scalers added above have done their
        // work.
        engine.Step(0);
        EXPECT_EQ(hud.Read("match"), c.match);
        EXPECT_EQ(boards.Read("match"), c.static_match);
        EXPECT_NEAR(boards.Get("WinnerPanel").Scale().x(), c.panel_scale, 0.001);
        EXPECT_EQ(hud.Get("RightUpCorner").Position().x(), -c.corner_x);
        // The sprite is 10 by 6 units and must fill the screen exactly. At a height of 2160 the
        // scale is 0.5 by 1.67, which makes it 5 by 10 units, the same shape as the screen.
        EXPECT_EQ(felt.Scale(), QPointF(1080.0 / c.height, 10.0 / 6));
    }
}

using HandLayout = TableFixture;

// A hidden hand waits beyond its own seat's edge, from where its cards fly in: at three seats the last is on
// the left.
TEST_F(HandLayout, AtThreeSeatsTheLastHandWaitsBeyondTheLeftEdge) {
    Open(Variant::ThreeSeats);
    // The world's origin is in the middle of the screen, so the left edge is the right one with
    // its sign turned.
    const double edge = player.GetEngine().GetScreen().TopRight().x();
    for (const TableCard* card : table->UserCard->HandOf(2))
        EXPECT_LT(card->GetObject().WorldPosition().x(), -edge) << card->GetObject().Name().toStdString();
}

// The remote configuration may make the player's own cards larger.
TEST_F(HandLayout, TheOwnCardsHaveTheSizeOfTheRemoteConfiguration) {
    player.Statics().CardViewScale = 1.25F;
    Open(Variant::Auction);
    const Screen& screen = player.GetEngine().GetScreen();
    for (const TableCard* card : table->UserCard->HandOf(0)) {
        const QTransform to_world = card->GetObject().ToWorld();
        // Measured along the card's left side, from corner to corner, so the tilt of the card in
        // its row does not change the result.
        const QLineF edge(screen.ToScreen(to_world.map(QPointF(-0.8, -1.15))),
                          screen.ToScreen(to_world.map(QPointF(-0.8, 1.15))));
        EXPECT_NEAR(edge.length(), 1.25 * kCardSize.height() * screen.PixelsPerUnit(), 0.5);
    }
}

// Whichever row a played card leaves, the rest of that row closes up around the middle.
TEST_F(HandLayout, ARowClosesUpAroundTheMiddleAfterEachCard) {
    Open(Variant::Auction, kEvenDeal);
    ASSERT_OK(seat.PlayUntil([&] { return table->IsBeginGame; }));
    for (const char* played : {"user1_1_14", "user1_3_12"}) {
        // The robots have to finish the trick first, as the second card can only be tapped when it
        // is the player's turn again.
        ASSERT_OK(seat.PlayUntil([&] { return table->AwaitsCard(); }));
        ASSERT_OK(player.Tap(played));
        player.Wait(1);
        for (const int row : {0, 1}) {
            std::vector<double> xs;
            for (const TableCard* card : table->UserCard->HandOf(0)) {
                // The slot tells which of the two rows a card lies in; each row is centred by
                // itself.
                if (card->Slot == row) xs.push_back(card->GetObject().Position().x());
            }
            ASSERT_FALSE(xs.empty());
            // A centred row reaches equally far both ways, for example from -1.2 to 1.2.
            EXPECT_NEAR(std::ranges::min(xs), -std::ranges::max(xs), 1e-6) << played << " row " << row;
        }
    }
}

using Board = TableFixture;

TEST_F(Board, ShowsRunningTotalsAndTypedNamesLiterally) {
    option::SetProfile(player.Settings(), 0, {"<size=1>x", kFemale});
    option::SetProfile(player.Settings(), 1, {"Zeynep", kMale});
    Open(Variant::Auction);
    // The totals run 5, 2, 2. A hand that scores 0 shows its total alone, without a signed number
    // after it.
    table->MyCardMemory.MyScoreTable[0].Value = {5, -3, 0};
    ASSERT_OK(player.Tap("ShowScoreTableButton"));
    EXPECT_EQ(player.Find("UserScore1")->Text(),
              "5<size=10><color=green> +5</color></size>\n2<size=10><color=red> -3</color></size>\n2\n");
    EXPECT_EQ(player.Text("ScoreOrderText"), "1\n2\n3\n");
    EXPECT_EQ(player.Text("User1T"), "<size=1>x");
    // The short name has room for six characters: a longer one is cut to five and a dot, while one
    // of exactly six stays whole.
    EXPECT_EQ(player.Text("UserName1"), "<size.");
    EXPECT_EQ(player.Text("UserName2"), "Zeynep");
    EXPECT_EQ(player.Find("ScoreUserPhoto1")->GetSprite().name, "avatars/4");
}

TEST_F(Board, MakesRoomForALargeBannerOnce) {
    Open(Variant::Auction);
    // Taken before the large banner is set, as the measure for both openings.
    const double height = player.Find("Panel (1)")->Size().height();
    player.Settings().SetString("largeb", "l6");
    // The second opening must find the panel 75 shorter, not 150: the room is taken once and not
    // at each opening.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_OK(player.Tap("ShowScoreTableButton"));
        EXPECT_EQ(player.Find("ScoreBoard/Close")->Position().y(), 75);
        EXPECT_DOUBLE_EQ(player.Find("Panel (1)")->Size().height(), height - 75);
        ASSERT_OK(player.Tap("ScoreBoard/Close"));
    }
}

}  // namespace
}  // namespace koz
