/*
 * Starts a hand in two steps: StartNewGameOnline draws a deck and passes it to Match with the next
 * game number, and Apply builds the hand from a deck. Apply clears what the last hand left, deals,
 * seats players and robots, lays out the table and opens the bidding. The seats come before the
 * layout because names and hands are placed by table position.
 */
#include "online_table/dealing.h"

#include "engine/engine.h"
#include "online_table/game_controller_online.h"
#include "online_table/text_manager_online.h"
#include "online_table/ui_manager_online.h"
#include "session/my_server.h"
#include "table/hand_layout.h"

namespace koz {
namespace {

// A player who keeps sitting down with rich players and leaving again is warned, and then charged for it.
constexpr int kRichPlayersInRichRoom = 2;
constexpr int kRichRoomsToWarning = 2;
constexpr int kRichRoomsToPenalty = 3;

// Either test is enough. With an own balance of 30,000, half of it decides, so 15,001 coins count;
// with 45,000, the threshold of 20,000 is reached before the half. Up to 10,000 the threshold is
// 0.
bool LooksRich(double coins, std::int64_t own_balance) {
    const int threshold = own_balance <= 10'000 ? 0 : own_balance <= 50'000 ? 20'000 : 100'000;
    return coins >= threshold || coins > static_cast<double>(own_balance / 2);
}

}  // namespace

void Dealing::StartNewGameOnline(int sequence) {
    table_.CMyServer->Match.ClearRoomStartPropertiesWithStartNewGame(
        DrawDealString(table_.GetEngine().Random()), table_.CustomMyGameCount + 1, sequence);
}

void Dealing::Apply(const CardList52& deck) {
    table_.GameContext::StartNewGame({}, {});
    table_.IsUserReady = true;
    table_.IsPartnerOpenCard = table_.InitilazeUserTrump = false;
    table_.UserCantMoveList = {};
    // Forgets a card tapped in the last hand, which TakeBack would otherwise look for in the new
    // one.
    table_.Play.NewHand();

    Rules& rules = table_.MyRules;
    rules.Init(rules.TrumpStyle == TrumpLead::Free || table_.Is(Variant::Partners));
    // Nobody holds the contract until the bidding is settled.
    rules.RealGameOwnerOnlineId = rules.ShowOnlineOwnerCounterId = kNoSeat;
    table_.AllCard = deck;
    table_.AllUsers.InitOnline(table_.SeatCount(), table_.AllCard);

    SeatPlayers();
    LayOut();
    table_.InitilazeStartNewGame = true;
    table_.Bids.OnlinePlayerThink(table_.Statics.SideUser);
    CheckRichRoom();
}

// Robots take the seats that nobody holds.
void Dealing::SeatPlayers() {
    table_.Seats.GenerateStayPosition(table_.NetWorkUserID, table_.SeatCount());
    CardMemory& memory = table_.MyCardMemory;
    for (int seat = 0; seat < table_.SeatCount(); ++seat) {
        const MyServer& server = *table_.CMyServer;
        const RoomPlayer* player =
            seat == table_.MySeat() ? &server.Me() : HolderOf(server.CurrentRoom(), seat + 1);
        memory.UserTypeList[seat] = memory.UserTypeListReal[seat] =
            player ? SeatKind::Player : SeatKind::Robot;
        // A player who is away keeps the seat as a player and is only marked inactive; a robot's
        // seat is never marked.
        memory.UserIsActivtyList[seat] = player && player->inactive;
        if (!player) continue;
        // Names are stored by table position, whereas the lists above go by seat.
        table_.At(table_.Seats.PositionOf(seat)).Name = TextManagerOnline::SplitPlayerName(player->nickname);
    }
}

void Dealing::LayOut() {
    UIManagerOnline& panels = *table_.MyUIManagerOnline;
    panels.HideMessagePanel();
    panels.HideAllReadyList();
    if (table_.Is(Variant::Partners)) {
        // Partners may not talk while they bid.
        panels.ChatBoxButtonDisable(false);
        panels.HideChatBox();
        table_.Partner.Close();
    }
    table_.UserCard->CardGeneratePos(GetUserCard::kEverySeat, true);
    if (table_.Is(Variant::ThreeSeats)) table_.UserCard->CreateNullCard();

    table_.MyTextManagerOnl->InitTextColor();
    table_.MyTextManagerOnl->ClearText(table_.AllUsers.AllUser);
    table_.Robots.ShowRobotIcons();
    table_.ShowHandCounter();
}

void Dealing::CheckRichRoom() {
    MyServer& server = *table_.CMyServer;
    // The flag is set only once the room is full, so a deal in a room with a free seat leaves the
    // check for a later one.
    if (CheckhUserPointControl || !server.Rooms.InRoom() || !IsFull(server.CurrentRoom())) return;
    CheckhUserPointControl = true;

    MyStatic& statics = table_.Statics;
    const auto rich = std::ranges::count_if(server.CurrentRoom().players, [&](const RoomPlayer& player) {
        // Players whose coins cannot be read are left out, as is the local player.
        const auto coins = ReadNumber(player.properties, player_key::kCoin);
        return player.number != server.Me().number && coins && LooksRich(*coins, statics.Coin);
    });
    if (rich < kRichPlayersInRichRoom) return;
    // The second such room sets the warning, the third and later ones the penalty as well.
    ++statics.UserJoinRoomCount;
    if (statics.UserJoinRoomCount >= kRichRoomsToWarning) statics.ShowWarningJoin = true;
    if (statics.UserJoinRoomCount >= kRichRoomsToPenalty) server.Coins.isPenaltyPointControlMe = true;
}

}  // namespace koz
