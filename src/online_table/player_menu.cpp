/*
 * Fills and runs the card that opens when a seat is tapped. `ShowUserInfoMenu` copies the seated
 * player into `player_`, and the buttons act on that copy, so they stay with the same person even
 * if the seat changes hands. The card shows either its buttons or a message; `ErrorInUserMenu`
 * switches to the message and starts a delayed close. Lists of blocked and reported players live
 * in the table's card memory, not in the menu, and so outlast one opening.
 */
#include "online_table/player_menu.h"

#include "core/coin_text.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "online_table/game_controller_online.h"
#include "online_table/player_facts.h"
#include "online_table/table_friends.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"
#include "table/my_tweener.h"

namespace koz {
namespace {

constexpr QPointF kHidden(-200, 0);
constexpr double kShowSeconds = 1.3;
constexpr double kHideSeconds = 0.5;
constexpr double kReadSeconds = 1.5;
constexpr auto kTooLateToKick = "Oyun başladıktan sonra oyuncu atılamaz!";

}  // namespace

PlayerMenu::PlayerMenu(GameControllerOnline& table, MyServer& server)
    : table_(table),
      server_(server),
      menu_(table.Get("UserInfoMenu")),
      content_(menu_.Get("UserInfoContent")) {
    for (int number = 1; number <= server.Kind->Seats(); ++number)
        table.Bind("SeatButton" + QString::number(number), [this, number] { ShowUserInfoMenu(number); });
    table.Bind("BlockUserButton", [this] { BlockedUser(); });
    table.Bind("ReportUserButton", [this] { ReportUser(); });
    table.Bind("BanUserButton", [this] { BanUser(); });
    table.Bind("AddUserButton", [this] { AddUser(); });
    table.Bind("UserInfoClose", [this] { HideUserInfoMenu(0); });
    menu_.Signal("outsideTapped").Listen(&table, [this] { HideUserInfoMenu(0); });
}

void PlayerMenu::ShowUserInfoMenu(int number) {
    // Before the local player has a seat and the order is known, a tap does nothing.
    if (table_.NetWorkUserID == kNoSeat || !table_.Seats.IsKnown()) return;
    // The button's number is a place on this screen, not a seat. For a local player in seat 3 of 4
    // the order is 3, 4, 1, 2, so button 2 looks up seat 4.
    const RoomPlayer* player =
        FindSeated(server_.CurrentRoom(), table_.Seats.UserStayPosition.at(number - 1));
    if (!player) return;
    player_ = *player;

    menu_.Show();
    // Brings the buttons back, since the last opening may have ended on a message.
    ShowActions(true);
    MyTweener::XDoMoveAnchor(content_, {menu_.Size().width() / 2, 0}, kShowSeconds);
    // The nickname is the player's own text, so it is shown literally and any mark-up in it has no
    // effect.
    menu_.Get("UserInfoName").SetText(Literal(player_.nickname));
    menu_.Get("UserInfoMenuScore").SetText(AbbreviateNumber(CoinsOf(player_)));
    menu_.Get("UserIconInfo").SetSprite(table_.Get("UserIcon" + QString::number(number)).GetSprite());
    // On the player's own card the actions are greyed out.
    menu_.Get("UserInfoActionMenu").SetInteractable(player_.number != server_.Me().number);
    menu_.Get("ReportUserButton")
        .SetInteractable(!table_.MyCardMemory.ReportUserList.contains(player_.user_id));
}

void PlayerMenu::HideUserInfoMenu(double delay) {
    // A delayed slide reads its start late, so an opening that is cut short must not stay half off the
    // screen.
    if (delay > 0) content_.SetPosition({menu_.Size().width() / 2, 0});
    MyTweener::XDoMoveAnchorAndHide(content_, kHidden, kHideSeconds, menu_, delay);
}

bool PlayerMenu::IsShown() const { return menu_.IsActive(); }

void PlayerMenu::ShowActions(bool shown) {
    menu_.Get("UserInfoActionMenu").SetActive(shown);
    menu_.Get("UserInfoConfirmMessagePanel").SetActive(!shown);
}

// The message stays for 1.5 seconds before the half-second slide begins.
void PlayerMenu::ErrorInUserMenu(const QString& message) {
    ShowActions(false);
    menu_.Get("UserInfoConfirmMessage").SetText(message);
    HideUserInfoMenu(kReadSeconds);
}

void PlayerMenu::BlockedUser() {
    // The player may have left since the menu opened, so presence is looked up in the room as it
    // is now. Someone gone or already blocked is passed over, and the menu closes either way.
    const bool present = server_.CurrentRoom().FindPlayer(player_.number);
    if (present && !table_.MyCardMemory.BlockUserList.contains(player_.user_id))
        server_.Chat.BlockUser(server_.SeatOf(player_), player_.user_id);
    HideUserInfoMenu(0);
}

void PlayerMenu::ReportUser() {
    QStringList& reported = table_.MyCardMemory.ReportUserList;
    if (!reported.contains(player_.user_id)) reported.append(player_.user_id);
    ErrorInUserMenu("Şikayet Edildi!");
}

void PlayerMenu::BanUser() {
    const Properties& room = server_.CurrentRoom().properties;
    if (Is(player_, Readiness::Playing)) return server_.Modal->ErrorMessage(kTooLateToKick);
    if (!server_.Rooms.InRoom() || ReadText(room, room_key::Owner) != server_.Me().user_id)
        return server_.Modal->ErrorMessage("Sadece Oda Sahibi Oyuncu Çıkarabilir!");

    ErrorInUserMenu("Atma İsteği Alındı");
    // A room with no step yet, or one that is asking for a rematch, is between games and lets the
    // request through.
    if (room.contains(room_key::StepCode) && StepOf(room) != Step::AskRematch)
        return server_.Modal->ErrorMessage(kTooLateToKick);
    server_.Kick.SendKickUser(player_);
}

void PlayerMenu::AddUser() {
    auto* friends = table_.GetEngine().FindComponent<FriendRequester>();
    // Without a component that handles friend requests, the button does nothing.
    if (!friends) return;
    friends->WriteNewFriend(player_.user_id, ReadText(player_.properties, player_key::kUserId));
}

}  // namespace koz
