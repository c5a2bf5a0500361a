/*
 * Plays swipes, drags and arrow taps on the lobby's row of five pages and checks where the row
 * comes to rest. Each test signs in first, moves the row, and lets RestingPage wait until it
 * settles before looking at the page and its arrows.
 */
#include "lobby_fixture.h"
#include "table/scene_names.h"

namespace koz {
namespace {

class CarouselTest : public LobbyTest {
protected:
    static constexpr double kPitch = 343;  // Pixels from one page to the next.

    Outcome EnterOnPage(int page) {
        Launch();
        // Stored before signing in, so that the lobby finds it when it opens.
        player->Settings().SetInt("DefaultStartP", page);
        return SignIn(*player);
    }
    void Drag(double pixels, double seconds) {
        // Starts half the distance to one side, so the path is centred on x = 270. A drag of -480
        // runs from 510 to 30.
        const QPointF from(270 - pixels / 2, 650);
        player->Drag(from, from + QPointF(pixels, 0), seconds);
    }
    // The page that rests in the middle at full size between smaller ones, or 0.
    int RestingPage() {
        player->Wait(2.5);
        int resting = 0;
        for (const Object* page : player->Find("Contenter")->Children()) {
            const bool centred = std::abs(page->WorldPosition().x()) < 0.02;
            // A page in the middle must have scale 1 and any other 0.8. One that is still between
            // the two gives 0, which matches no page.
            if (std::abs(page->Scale().x() - (centred ? 1 : 0.8)) > 0.01) return 0;
            if (centred) resting = page->Name().toInt();
        }
        return resting;
    }
};

TEST_F(CarouselTest, OpensOnTheLastVariantAndItsArrowsStopAtTheEnds) {
    ASSERT_OK(Enter());
    EXPECT_EQ(RestingPage(), 2);
    ASSERT_OK(player->Tap("ButtonLeft"));
    EXPECT_EQ(RestingPage(), 1);
    EXPECT_FALSE(Clickable("ButtonLeft"));

    // A stored page out of range goes to the nearest end: 99 opens page 5 and 0 opens page 1.
    for (const auto& [stored, page] : {std::pair{4, 4}, {99, 5}, {0, 1}}) {
        player->Settings().SetInt("DefaultStartP", stored);
        player->GetEngine().LoadScene(scene::Lobby);
        EXPECT_EQ(RestingPage(), page);
        EXPECT_EQ(Clickable("ButtonRight"), page < 5);
    }
}

TEST_F(CarouselTest, EveryGestureEndsOnAPageWithUsableArrows) {
    ASSERT_OK(EnterOnPage(1));
    // The gestures build on each other, each starting on the page where the last one ended.
    // Negative pixels lead to higher pages. A slow drag turns the page past half a pitch, so 0.4
    // falls back and 0.6 goes on.
    const struct {
        const char* what;
        double pixels, seconds;
        int page;
    } kGestures[] = {
        {"a swipe towards no page", 300, 0.1, 1},   {"a slow pull beyond the end", 300, 1, 1},
        {"a short slow drag", -0.4 * kPitch, 1, 1}, {"a long slow drag", -0.6 * kPitch, 1, 2},
        {"a swipe turns once", -450, 0.1, 3},       {"a swipe back", 120, 0.04, 2},
        {"a fling coasts on", -150, 0.1, 3},        {"a long fling", -480, 0.25, 5},
        {"a fling at the end", -150, 0.1, 5},
    };
    for (const auto& gesture : kGestures) {
        Drag(gesture.pixels, gesture.seconds);
        // An assertion, because after a wrong page the later cases would start from the wrong
        // place.
        ASSERT_EQ(RestingPage(), gesture.page) << gesture.what;
        EXPECT_EQ(Clickable("ButtonLeft"), gesture.page > 1) << gesture.what;
        EXPECT_EQ(Clickable("ButtonRight"), gesture.page < 5) << gesture.what;
    }
    player->Drag({270, 750}, {200, 450}, 0.05);
    EXPECT_EQ(RestingPage(), 5);
}

TEST_F(CarouselTest, AFingerCatchesTheMovingRow) {
    ASSERT_OK(Enter());
    ASSERT_OK(player->Tap("ButtonRight"));
    // Begins while the row is still leaving page 2, and pulls it back to page 1. Had the row first
    // come to rest on page 3, the same drag would end on page 2.
    Drag(0.8 * kPitch, 1);
    EXPECT_EQ(RestingPage(), 1);
}

TEST_F(CarouselTest, ADragThatBeginsOnAButtonDoesNotPressIt) {
    ASSERT_OK(Enter());
    for (const double seconds : {0.5, Driver::kFrame}) {
        const QPointF button = player->PointOn(*player->Find("IhaleCreateRoomButton")).value();
        // 15 pixels are enough to count as a drag but too few to turn the page. The second pass
        // does it all within a frame's time.
        player->Drag(button, button - QPointF(15, 0), seconds);
        EXPECT_EQ(RestingPage(), 2);
        ASSERT_FALSE(player->Shown("CreateRoomPanelView")) << seconds;
    }
    // The same button opens the panel on a plain tap, so it was the drag that kept it shut before.
    ASSERT_OK(player->Tap("IhaleCreateRoomButton"));
    EXPECT_TRUE(player->Shown("CreateRoomPanelView"));
}

}  // namespace
}  // namespace koz
