/*
 * Feeds the game random taps, drags, waits and back presses, with spells of proper play in
 * between, and then asks a player who follows the rules to finish a hand. A stuck panel, a lost
 * turn or a wrong state shows up as that player failing to get to the end in time. The choices
 * made here come from one generator seeded by the test's parameter, so a failing seed draws the
 * same numbers again.
 */
#include "harness/seat_player.h"
#include "table/game_context.h"
#include "table/menu_fixture.h"
#include "table/scene_names.h"

namespace koz {
namespace {

constexpr int kRounds = 4;
constexpr int kActionsInARound = 150;

// Someone who taps anything at any moment. After each spell a sober player must be able to finish the hand.
class RandomTapping : public MenuFixture, public testing::WithParamInterface<int> {
protected:
    // The lobby is replaced by a scene that leads straight back to the main menu, so a tap on its
    // button does not end the round.
    RandomTapping() {
        // The online game has tests of its own.
        engine.DefineScene(scene::Lobby, [this] { engine.LoadScene(scene::Main); });
    }

    QPointF Anywhere() {
        return {random.bounded(double(engine.GetScreen().width)),
                random.bounded(double(engine.GetScreen().height))};
    }

    // On one that nothing covers.
    std::optional<QPointF> OnSomeControl() {
        Stage& stage = engine.GetStage();
        std::vector<Object*> buttons = stage.ObjectOf(stage.Root())->Buttons();
        std::erase_if(buttons, [](const Object* button) { return !button->IsActive(); });
        std::ranges::shuffle(buttons, random);
        // Positions are read and tested next, so the layout must be up to date first.
        stage.Layout();
        for (const Object* button : buttons) {
            const QPointF centre = engine.GetScreen().ToScreen(button->WorldPosition());
            // The topmost control at the centre must be the button itself; a button under an open
            // dialog is passed over.
            if (stage.UiAt(centre) == button) return centre;
        }
        return std::nullopt;
    }

    void Fidget() {
        // Each branch takes the part of the hundred above the one before: 35 for a control, 15 for
        // anywhere, down to the last 25 for proper play.
        const int roll = random.bounded(100);
        const QPointF control = OnSomeControl().value_or(Anywhere());
        if (roll < 35) return player.TapAt(control);
        if (roll < 50) return player.TapAt(Anywhere());
        if (roll < 55) return player.Back();
        if (roll < 60) return player.Drag(Anywhere(), Anywhere(), 0.05);
        if (roll < 62) return player.Drag(control, OnSomeControl().value_or(control), 2.5);
        if (roll < 75) return player.Wait(random.bounded(1.5), 0.05);
        // Playing on properly for a while takes the fidgeting to every stage of a hand.
        seat.Bid = random.bounded(17);
        seat.King = random.bounded(2);
        CloseDialogs();
        // At most eleven taps, fewer if the seat finds nothing to do.
        for (int taps = random.bounded(12); taps > 0 && seat.Act(); --taps) player.Wait(0.4, 0.1);
    }

    void CloseDialogs() {
        for (const char* way_out :
             {"AdvertClose", "Choice0", "NoButton", "PromptNo", "CloseInfo", "CloseInfoMain",
              "ContinueButton", "CloseHistory", "CustomizeDone", "ScoreBoard/Close"}) {
            if (player.Shown(way_out)) player.Tap(way_out);
        }
    }

    void FinishAHand() {
        CloseDialogs();
        const char* variants[] = {"ihaleButton", "EsliihaleButton", "KozMacaButton", "GommeliButton"};
        if (player.Scene() == scene::Main) ASSERT_OK(player.Tap(variants[random.bounded(4)]));
        auto* table = player.Component<GameContext>();
        ASSERT_TRUE(table);
        // Done in two steps, because before play begins the second condition already holds and
        // would end the wait at once.
        ASSERT_OK(seat.PlayUntil([&] { return table->IsBeginGame || player.Shown("WinnerPanel"); }, 120));
        ASSERT_OK(seat.PlayUntil([&] { return !table->IsBeginGame || player.Shown("WinnerPanel"); }, 600));
    }

    QRandomGenerator random{quint32(GetParam())};
    SeatPlayer seat{player};
};

TEST_P(RandomTapping, NeverCrashesOrLeavesTheGameStuck) {
    for (int round = 0; round < kRounds; ++round) {
        for (int action = 0; action < kActionsInARound; ++action) Fidget();
        // A failed assertion only leaves the helper it stands in, so it has to be passed on here
        // to stop the rounds.
        ASSERT_NO_FATAL_FAILURE(FinishAHand())
            << "after round " << round << " in " << qPrintable(player.Scene());
    }
}

// The end of the range is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seed, RandomTapping, testing::Range(1, 7));

}  // namespace
}  // namespace koz
