/*
 * Opens an offline table and lets it play by itself, counting HandScored events while time passes
 * in long leaps.
 */
#include "harness/autoplay.h"

#include "table/game_controller.h"
#include "table/options.h"
#include "table/scene_names.h"

namespace koz {
namespace {

constexpr double kLeapSeconds = 5;  // Longer than any motion.
constexpr int kMostLeapsInHand = 200;

}  // namespace

GameController& OpenOfflineTable(Player& player, Variant variant) {
    option::IsInfoShowA.SetIndex(player.Settings(), 1);
    player.GetEngine().LoadScene(scene::OfflineTable(variant));
    player.Wait(Driver::kFrame);
    return *player.Component<GameController>();
}

Outcome AutoplayHands(Player& player, int hands) {
    int scored = 0;
    const QObject listener;
    player.Component<GameController>()->HandScored.Listen(&listener, [&] { ++scored; });
    for (int hand = 1; hand <= hands; ++hand) {
        // Each hand gets 200 leaps of 5 seconds, 1000 simulated seconds. Comparing with >= lets
        // one leap that scores two hands satisfy two rounds of the loop.
        if (!player.WaitUntil([&] { return scored >= hand; }, kMostLeapsInHand * kLeapSeconds, kLeapSeconds))
            return {QString("hand %1 stalled").arg(hand)};
    }
    return {};
}

}  // namespace koz
