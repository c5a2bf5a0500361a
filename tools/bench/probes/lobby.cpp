// The lobby's long lists, opened and scrolled to their ends against the server's logic in this process.
#include <QGuiApplication>

#include "bench/probes/probe.h"
#include "driver/headless.h"
#include "harness/lobby_taps.h"
#include "harness/room_hosts.h"
#include "harness/sign_in.h"
#include "services/db_paths.h"
#include "services/gateway.h"

namespace koz::bench {
namespace {

// Also the limit on pages in BrowseRooms, so a list that never ends cannot keep the probe running.
constexpr int kRooms = 1000;
constexpr int kFriends = 200;
constexpr int kRankedPlayers = 100;
constexpr auto kPicture = "900000000000001";  // A test account's.

// Turns a failed tap or sign-in into an exception, which main prints before it exits with 1.
void Require(const Outcome& outcome) {
    if (!outcome) throw std::runtime_error(outcome.error.toStdString());
}

// Says the slowest step since the last time.
void SaySlowest(Player& player) { Say("lobby_step_ms", std::exchange(player.SlowestStepMs, 0)); }

// The layout comes first, so that the scroll bar covers rows added since the last frame. Value 0
// is the end of the list, and the wait lets steps run while it is scrolled there.
void ScrollToEnd(Player& player, const QString& list) {
    player.GetEngine().GetStage().Layout();
    player.Find(list)->SetValue(0);
    player.Wait(0.6);
}

void BrowseRooms(Player& player) {
    Require(OpenRoomList(player, Variant::Auction));
    // The rooms arrive in parts, and each scroll to the end brings more. ListCreateRoom is the
    // sign that the end has been reached.
    for (int page = 0; page < kRooms && !player.Find("ListCreateRoom"); ++page)
        ScrollToEnd(player, "RoomListScrollbar");
    // The content must hold more than the 1000 rooms, as the entry for creating a room comes on
    // top of them. A short list would make the steps look faster than they are.
    if (player.Find("RoomListContent")->Children().size() <= kRooms)
        throw std::runtime_error("the rooms were not all listed");
    // Opening and scrolling are reported apart from refreshing and closing, which follow.
    SaySlowest(player);
    Require(player.Tap("RefreshRoomButton"));
    player.WaitUntil([&] { return !player.Shown("LoginProgress"); });
    Require(player.Tap("CloseRoomList"));
    player.Wait(1);
    SaySlowest(player);
}

void BrowseRanking(World& world, Player& player) {
    for (int place = 1; place <= kRankedPlayers; ++place) {
        world.Server().Write(
            QString("worldtopnew/%1/row").arg(place),
            QJsonObject{
                {"fir_ids", QString::number(place)}, {"name", "Oyuncu"}, {"coin", 9000}, {"IMG", kPicture}});
    }
    // Each opening gives a figure of its own, so a cost that falls on the first one does not hide
    // the second.
    for (int opening = 0; opening < 2; ++opening) {
        Require(player.Tap("ShowWorldRanking"));
        player.Wait(1.5);
        ScrollToEnd(player, "RankinkP");
        Require(player.Tap("CloseWorldRanking"));
        SaySlowest(player);
    }
}

void BrowseFriends(World& world, Player& player) {
    for (int number = 0; number < kFriends; ++number) {
        const QString id = QString::number(number);
        // The rows go under the signed-in player's own key, so this must run after SignIn.
        world.Server().Write(db::Path(db::kFriends, GatewayOf(player).MAuthKey, id),
                             QJsonObject{{"friendid", id}, {"friendname", "Oyuncu"}, {"IMG", kPicture}});
    }
    Require(player.Tap("ShowMyFriends"));
    player.Wait(1.5);
    Require(player.Tap("TotalNewRequestButton"));
    // Waits for the full count, so that the scroll below moves through 200 rows and not through a
    // half-filled list.
    if (!player.WaitUntil([&] { return player.Find("Offline")->Children().size() == kFriends; }))
        throw std::runtime_error("the friends were not listed");
    ScrollToEnd(player, "FriendListScroll");
    Require(player.Tap("FriendListBoxClose"));
    player.Wait(1.5);
    SaySlowest(player);
}

// The rooms are open before the player starts, so the first listing already meets the full number.
// The three lists give five figures together: two for rooms, two for the ranking and one for
// friends.
void Measure() {
    World world;
    RoomHosts hosts(world);
    for (int room = 0; room < kRooms; ++room)
        hosts.Open("cust" + QString::number(room), Variant::Auction, {{"I1", kPicture}});
    Player& player = world.Start("player");
    Require(SignIn(player, LoginProvider::Google));
    player.Wait(5);
    // Forgets the slow steps of starting and signing in, which would otherwise count as the
    // lobby's.
    player.SlowestStepMs = 0;
    BrowseRooms(player);
    BrowseRanking(world, player);
    BrowseFriends(world, player);
}

}  // namespace
}  // namespace koz::bench

int main(int argc, char** argv) try {
    koz::UseNoDisplay();
    const QGuiApplication application(argc, argv);
    koz::bench::Measure();
} catch (const std::exception& error) {
    // Goes to standard output like the figures. It does not begin with "figure", so RunProbe keeps
    // it as the reason for the failure.
    std::cout << error.what() << std::endl;
    return 1;
}
