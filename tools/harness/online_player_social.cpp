#include "harness/online_player.h"
#include "harness/sign_in.h"
#include "online_table/game_controller_online.h"
#include "services/gateway.h"
#include "session/my_server.h"

// What an online player does with friends: asking, accepting, inviting and following an invitation.
namespace koz {
namespace {

constexpr auto kFriendRequest = "Yeni Arkadaşlık İsteği";
constexpr auto kInvitation = "Davet Gönderdi";
// An invitation's box stays five seconds once it has slid in.
constexpr double kAcceptsWithin = 4.5;
constexpr double kPromptWithin = 10;
constexpr int kTries = 40;  // Glances at a panel that does not come, before giving up.

}  // namespace

// Before any modal: the chooser of accounts and the boxes that slide in lie above them.
bool OnlinePlayer::ActSocially() {
    if (Provider != LoginProvider::Guest && !session_->Rooms.IsConnected() &&
        Tap("TestAccount" + QString::number(Account)))
        return true;
    if (AnswerPopUp()) return true;
    if (!table_ || session_->Exit.HasLeftRoom) return false;
    if (AnswerInvitationPrompt()) return true;
    if (std::exchange(closes_friends_, false) && Tap("FriendListBoxClose")) return true;
    // The friends panel would cover the question of whether it plays.
    if (HasTurn() || session_->Panels->IsReadyButtonShown()) return false;
    if (Befriends) return Befriend(*Befriends);
    return Invites > 0 && Invite();
}

// The boxes slide in over every scene, from the gateway, which lasts.
bool OnlinePlayer::AnswerPopUp() {
    if (!pop_up_) pop_up_ = GatewayOf(Phone).GetObject().Find("AddFriendBox");
    if (!pop_up_ || !pop_up_->IsActive() || !Phone.Shown("AddFriendBox")) {
        pop_up_since_ = -1;
        return false;
    }
    const QString title = Phone.Text("QResultText");
    if (title == kFriendRequest) return Tap("QAcceptFriendButton");
    if (!title.contains(kInvitation) || !LeavesForInvitation || accepting_ || WantsOut) return false;
    if (table_ && session_->Exit.HasLeftRoom) return false;
    const double now = Phone.GetEngine().Time();
    if (pop_up_since_ < 0) pop_up_since_ = now;
    const bool in_match = table_ && table_->IsUserReady;
    if (table_ && !in_match && (AcceptsInMatchOnly || now - pop_up_since_ < kAcceptsWithin)) return false;
    coins_asking_ = Phone.Statics().Coin;
    if (table_) LeaveTapped.Emit();
    if (!Tap("QAcceptFriendButton")) return false;
    accepting_ = Acceptance{.at_table = table_ != nullptr, .in_match = in_match, .question = {}};
    accepting_since_ = now;
    leaves_ = *std::exchange(LeavesForInvitation, std::nullopt);
    // Whoever means to go has chosen to leave the table, however the table lets it go.
    WantsOut = table_ && leaves_;
    if (!table_) EndAcceptance();
    return true;
}

// The question that accepting at a table asks, as the leave button would.
bool OnlinePlayer::AnswerInvitationPrompt() {
    if (!accepting_) return false;
    if (!Phone.Shown("PromptYes")) {
        if (Phone.GetEngine().Time() - accepting_since_ > kPromptWithin) EndAcceptance();
        return accepting_.has_value();
    }
    accepting_->question = Phone.Text("PrompText");
    const Answer answer = AnswerTo(accepting_->question);
    LeaveAsked.Emit(answer.question);
    if (!Tap(leaves_ ? "PromptYes" : "PromptNo")) return true;
    if (leaves_) Answered(answer);
    accepting_->left = leaves_;
    EndAcceptance();
    return true;
}

void OnlinePlayer::EndAcceptance() {
    if (accepting_) Acceptances.push_back(*accepting_);
    accepting_.reset();
}

// Through the player menu of the seat.
bool OnlinePlayer::Befriend(int seat) {
    const bool asked = Phone.Shown("AddUserButton") && Tap("AddUserButton");
    const bool tapped = asked || (!Phone.Shown("UserInfoMenu") &&
                                  Tap("SeatButton" + QString::number(table_->Seats.PositionOf(seat) + 1)));
    if (asked || ++social_tries_ > kTries) {
        Befriends.reset();
        social_tries_ = 0;
    }
    return tapped;
}

// The friends panel opens on the friends; the only one is the friend to invite. Its button rests a while
// after each invitation.
bool OnlinePlayer::Invite() {
    const Object* button = Phone.Find("FriendBoxInviteRoom");
    const bool invited = button && button->IsInteractable() && Tap("FriendBoxInviteRoom");
    const bool tapped = invited || (!Phone.Shown("FriendListBox") && Tap("InviteFriendButton"));
    if (invited) {
        --Invites;
        social_tries_ = 0;
    } else if (++social_tries_ > kTries) {
        Invites = 0;
    }
    closes_friends_ = Invites == 0 && Phone.Shown("FriendListBox");
    return tapped;
}

}  // namespace koz
