/*
 * Chains single taps into whole errands in the lobby, each of which stops at its first failure and
 * answers with that reason. The errands build on TapOnPage, which turns the carousel to the
 * variant's page, and those that enter a room end by waiting for its table scene.
 */
#include "harness/lobby_taps.h"

#include "lobby/carousel/carousel_view.h"
#include "table/scene_names.h"

namespace koz {
namespace {

constexpr double kTurnSeconds = 0.6;

Outcome WaitForTable(Player& player, Variant variant) {
    if (player.WaitScene(scene::OnlineTable(variant, true))) return {};
    return {"no table opened: " + player.Text("StatusText")};
}

}  // namespace

Outcome TapOnPage(Player& player, Variant variant, const QString& button) {
    const auto* carousel = player.Component<MyCaruselView>();
    if (!carousel) return {"the lobby is not open"};
    // The pages' buttons are told apart by a prefix, the variant's offline scene name. The
    // parent's name is read as the page number.
    Object& target = player.GetEngine().Get(scene::OfflineTable(variant) + button);
    const int page = target.Parent()->Name().toInt();
    // The position is read afresh after each turn: at 0 with page 2 wanted it taps ButtonRight, at
    // 3 ButtonLeft.
    while (carousel->startpoint != page) {
        const Outcome turned = player.Tap(carousel->startpoint < page ? "ButtonRight" : "ButtonLeft");
        if (!turned) return turned;
        player.Wait(kTurnSeconds);
    }
    return player.Tap(target);
}

Outcome OpenRoomList(Player& player, Variant variant) {
    if (const Outcome tapped = TapOnPage(player, variant, "RoomListButton"); !tapped) return tapped;
    // The panel alone is not enough, as the progress box may still be showing.
    if (player.WaitUntil([&] { return player.Shown("RoomListPanel") && !player.Shown("LoginProgress"); }))
        return {};
    return {"no room list opened: " + player.Text("StatusText")};
}

Outcome CreateRoom(Player& player, Variant variant, int award, int hands_row) {
    Outcome outcome = TapOnPage(player, variant, "CreateRoomButton");
    if (outcome) outcome = player.Type("AwardField", QString::number(award));
    if (outcome) outcome = player.Choose("GameCountField", hands_row);
    if (outcome) outcome = player.Tap("CreateRoomProccButton");
    return outcome ? WaitForTable(player, variant) : outcome;
}

Outcome JoinFirstRoom(Player& player, Variant variant) {
    Outcome outcome = OpenRoomList(player, variant);
    if (outcome) outcome = player.Tap("RoomSlot/PlayRoomButton");
    return outcome ? WaitForTable(player, variant) : outcome;
}

}  // namespace koz
