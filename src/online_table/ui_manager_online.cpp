/*
 * Shows and hides the panels around an online match: messages, ready button, invitations, notices
 * and results. Seat markers, chat and the player menu are left to `markers_`, `chat_` and
 * `player_menu_`, while the score board belongs to the table's general `UIManager`. The invite
 * button may be absent, so the methods that use it test the pointer first. A tap on it disables
 * it, and closing the friends drawer or showing the button anew enables it again.
 */
#include "online_table/ui_manager_online.h"

#include "core/coin_text.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "online_table/countdowns.h"
#include "online_table/game_controller_online.h"
#include "online_table/online_menu.h"
#include "online_table/player_facts.h"
#include "online_table/table_friends.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "table/my_tweener.h"
#include "table/score_board.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

constexpr QPointF kToastShown(0, 15);
constexpr double kToastSlideSeconds = 0.7;
constexpr int kToastStaySeconds = 3;
constexpr int kLongestBoardName = 14;

}  // namespace

UIManagerOnline::UIManagerOnline(Object& object, GameControllerOnline& table, MyServer& server)
    : Component(object),
      table_(table),
      server_(server),
      markers_(table, server),
      chat_(*this, server),
      player_menu_(table, server) {
    Bind("ChatBoxClose", [this] { HideUserNotfiyPanel(); });
}

void UIManagerOnline::Start() {
    // Without the button there is no drawer to open from here, so the drawer's close button is not
    // bound either.
    if (!invite_button_) return;
    invite_button_->SetActive(MayInvite());
    invite_button_->OnClick(this, [this] {
        auto* friends = GetEngine().FindComponent<FriendListOpener>();
        // Leaves before the button is disabled; otherwise it would stay dead with no drawer to
        // close.
        if (!friends) return;
        friends->GetFriendsPlayingThisGame();
        invite_button_->SetInteractable(false);
    });
    Bind("FriendListBoxClose", [this] { HideFriends(); });
}

void UIManagerOnline::HideFriends() {
    server_.Menu->HideFriendList();
    if (invite_button_) invite_button_->SetInteractable(true);
}

// The friends part runs even when no drawer is open, so the invite button is enabled in either
// case.
void UIManagerOnline::HideSeatPanels() {
    if (player_menu_.IsShown()) player_menu_.HideUserInfoMenu(0);
    HideFriends();
}

void UIManagerOnline::ClearBlockUser(int user, const QString& user_id) {
    // Has to be called while the id is still on the list; for an id that is not on it the marker
    // stays as it is.
    if (table_.MyCardMemory.BlockUserList.contains(user_id)) markers_.ShowBlocked(user, false);
}

void UIManagerOnline::ShowMessagePanelReady(const QString& text) {
    message_panel_.Show();
    message_text_.Show();
    SetMessage(text);
}

void UIManagerOnline::HideMessagePanel() {
    message_panel_.Hide();
    HideMessagePanelText();
}

// After a match the score board and the advert may still be open, and the button's countdown removes a player
// who does not tap.
void UIManagerOnline::ShowMessagePanelReadyButton() {
    table_.ClearCovers();
    HideMessagePanelText();
    message_panel_.Show();
    ready_button_.Show();
    ready_button_.GetComponent<CountdownTimerButton>()->ReadyCountDown();
    ShowInviteFriendButton();
}

bool UIManagerOnline::MayInvite() const {
    // Either login is enough. The first is asked of the platform, the second is read from the
    // player's own record.
    return server_.Gateway.GetPlatform().Facebook.IsLoggedIn() || HasGoogleOrApple(server_.Me());
}

void UIManagerOnline::ShowInviteFriendButton() {
    if (!invite_button_ || !MayInvite()) return;
    invite_button_->Show();
    invite_button_->SetInteractable(true);
}

void UIManagerOnline::HideInviteFriendButton() {
    if (invite_button_) invite_button_->Hide();
}

void UIManagerOnline::ShowUserNotfiyPanel(const QString& message) {
    toast_.SetText('*' + message);
    // `toast_home_` was read at construction, so a notice that interrupts another one's slide
    // still returns to the true resting place.
    MyTweener::XDoMoveAnchorYAndHideB(toast_, kToastShown, toast_home_, kToastSlideSeconds, kToastStaySeconds,
                                      true);
}

void UIManagerOnline::ShowScoreTable(const ScoreRows& rows, const Players& players) {
    QStringList names;
    // The rows set the number of names. A row without a player takes the label already at the
    // table, without its markup: with no players yet, row 0 reads "User1T".
    for (int position = 0; position < std::ssize(rows); ++position) {
        names << (position < std::ssize(players)
                      ? ScoreBoardName(players[position].Name, kLongestBoardName)
                      : PlainText(Get(QString("User%1T").arg(position + 1)).Text()));
    }
    table_.MyUIManager->ShowScoreTable(rows, names);
}

void UIManagerOnline::ShowWinnerCoinPanel(qint64 amount) {
    // A float holds whole numbers exactly up to 16,777,216; larger amounts may be rounded before
    // they are abbreviated.
    GetComponent<OnlineTableMenu>()->AnnounceCoins(AbbreviateNumber(static_cast<float>(amount)) + "Pt");
}

}  // namespace koz
