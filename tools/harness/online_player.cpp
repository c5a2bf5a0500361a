/*
 * Chooses the player's next tap from what the phone shows, so Act is meant to be called again and
 * again while time passes. It deals with a full-screen advert, a missing session, social boxes and
 * modals before it turns to the table or the lobby. Each scene load renews session_ and table_, on
 * which these choices rest, and drops what was wanted at the last table. A yes to the leave prompt
 * waits in said_yes_ until a later look or scene load settles it.
 */
#include "harness/online_player.h"

#include "harness/lobby_taps.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "platform/platform.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

QString LoginButton(LoginProvider provider) {
    switch (provider) {
        case LoginProvider::Facebook: return "FacebookLoginButton";
        case LoginProvider::Google: return "GoogleLoginButton";
        case LoginProvider::Apple: return "AppleLoginButton";
        case LoginProvider::Guest: break;
    }
    return "GuestLoginButton";
}

}  // namespace

OnlinePlayer::OnlinePlayer(Player& phone) : Phone(phone), Hands(phone) {
    Phone.GetEngine().SceneLoaded.Listen(this, [this](const QString&) { OnSceneLoaded(); });
    // The balance and the head count are noted before the table takes the bid, and BidTaken then
    // sends them out with it; read at that point they could already have changed.
    Hands.BidTapping.Listen(this, [this](int) {
        const bool in_room = session_ && session_->Rooms.InRoom();
        bidding_ = {.coins = Phone.Statics().Coin,
                    .people = in_room ? session_->CurrentRoom().PlayerCount() : 0};
    });
    Hands.BidTaken.Listen(this, [this](int bid) { BidTaken.Emit({bid, bidding_.coins, bidding_.people}); });
    // A scene may be open before the listener exists, so its parts are looked up once by hand.
    OnSceneLoaded();
}

void OnlinePlayer::OnSceneLoaded() {
    // Must be read before table_ is replaced below, or the table just left could not be told.
    const bool left_table = table_ != nullptr;
    SettleAnswer();
    session_ = Phone.Component<MyServer>();
    table_ = Phone.Component<GameControllerOnline>();
    // Whoever is sent away is told why as the lobby opens; whoever leaves is not.
    if (accepting_ && left_table) accepting_->left = session_ && !session_->Modal->IsActive();
    EndAcceptance();
    WantsOut = false;
    Befriends.reset();
    Invites = 0;
    if (table_ && !ReturnsToTables) Wish.reset();
}

bool OnlinePlayer::RestsInLobby() const {
    return session_ && !table_ && session_->Rooms.State() == RoomState::Ready && !session_->Modal->IsActive();
}

bool OnlinePlayer::IsSeated() const { return table_ && table_->NetWorkUserID != kNoSeat; }

bool OnlinePlayer::HasTurn() const {
    if (!table_ || !table_->InitilazeStartNewGame) return false;
    const InRoomRoundTimer& clock = *table_->MyRoundTimer;
    const int partner = GetMyPartnerId(table_->MySeat());
    // With IsPartnerOpenCard set either seat's clock means a move for this player, so this case
    // comes before the one where the partner plays.
    if (table_->IsPartnerOpenCard) return clock.RunsFor(table_->MySeat()) || clock.RunsFor(partner);
    const bool partner_plays = table_->Is(Variant::Partners) && table_->IsBeginGame &&
                               table_->MyRules.RealGameOwnerOnlineId == partner;
    return clock.RunsFor(table_->MySeat()) && !partner_plays;
}

void OnlinePlayer::Act() {
    // A slow phone needs a frame for the press and one for the release before it shows what a tap did.
    const int64_t frame = Phone.GetEngine().Frame();
    // After a look on frame 100, a call on 101 does nothing and one on 102 looks again.
    if (frame < looked_at_ + 2) return;
    looked_at_ = frame;
    // An earlier yes is settled before any new tap, which could change the prompt or replace
    // said_yes_.
    SettleAnswer();
    if (Phone.GetApp().GetPlatform().Stage.FullScreen()) {
        if (ClosesAdverts) Tap("AdvertClose");
    } else if (!session_) {
        Tap("OnlineButton");
    } else if (!ActSocially() && !AttendModal()) {
        table_ ? ActAtTable() : ActInLobby();
    }
}

bool OnlinePlayer::AttendModal() {
    const MyProgressMenu& modal = *session_->Modal;
    if (!modal.IsActive()) return false;
    if (Phone.Shown("ClosedButtonProgressBar")) {
        // The message is read before the tap that may close it, and kept only if the tap landed,
        // so a failed try does not list it twice.
        const QString message = Phone.Text("StatusText");
        if (Tap("ClosedButtonProgressBar")) Messages.append(message);
    } else if (Phone.Shown("ContinueButtonProgressBar")) {
        Tap("ContinueButtonProgressBar");
    } else if (table_ && HasTurn()) {
        Tap("InvisibleButtonButtonProgressBar");
    }
    // An open modal ends the look even when nothing was tapped, so nothing beneath it is tried.
    return true;
}

void OnlinePlayer::ActInLobby() {
    // Tap fails when the button is not there, so trying it is also the test for it.
    if (Tap("RateLaterButton")) return;
    if (!session_->Rooms.IsConnected()) {
        Tap(LoginButton(Provider));
    } else if (!Wish) {
        return;
    } else if (Phone.Shown("CreateRoomPanelView")) {
        Tap("CreateRoomProccButton");
    } else if (session_->Menu->IsRoomListShown()) {
        ChooseCustomRoom();
    } else {
        TapOnPage(Phone, Wish->variant, Wish->custom ? "RoomListButton" : "OnlineButton");
    }
}

// The first room, or the row that offers to open one.
void OnlinePlayer::ChooseCustomRoom() {
    if (!Phone.Find("RoomListContent/PlayRoomButton")) return;
    const qsizetype refusals = Messages.size();
    // A message closed since the last choice calls for one refresh: with 2 seen and 3 now it
    // refreshes and stores 3, and the next look taps a room.
    if (std::exchange(refusals_seen_, refusals) != refusals) {
        Tap("RefreshRoomButton");
    } else {
        Tap("RoomListContent/PlayRoomButton");
    }
}

void OnlinePlayer::ActAtTable() {
    if (session_->Exit.HasLeftRoom || session_->Rejoin.TryReConnection) return;
    if (WantsOut) {
        if (ConfirmLeaving()) return;
        // The button is in the table's menu, which the back key opens; opening it asks nothing yet.
        Object* button = Phone.Find("LeaveRoomButton");
        QPointF leave;
        if (!button || !Phone.Aim(*button, leave)) return Phone.Back();
        // The balance and the event come before the tap because TapAt lets frames pass, in which
        // the question may already appear. Aiming apart from tapping makes sure that LeaveTapped
        // goes out only when there is a point to tap.
        coins_asking_ = Phone.Statics().Coin;
        LeaveTapped.Emit();
        Phone.TapAt(leave);
    } else if (ClosesScoreBoard && table_->MyUIManager->ScoreBoard.IsActive()) {
        Tap("ScoreBoard/Close");
    } else if (session_->Panels->IsReadyButtonShown()) {
        if (AnswersReady) Tap("IsReadyButton");
    } else if (Plays && HasTurn()) {
        Hands.Act();
    }
}

OnlinePlayer::Answer OnlinePlayer::AnswerTo(const QString& question) const {
    return {question, coins_asking_, Phone.Statics().Coin};
}

// A yes that the phone could not act on leaves the same question in view.
void OnlinePlayer::SettleAnswer() {
    if (!said_yes_) return;
    said_yes_->heard = !Phone.Shown("PromptYes") || Phone.Text("PrompText") != said_yes_->question;
    // The exchange empties said_yes_, so each yes is recorded once.
    Answers.push_back(*std::exchange(said_yes_, std::nullopt));
}

bool OnlinePlayer::ConfirmLeaving() {
    if (!Phone.Shown("PromptYes")) return false;
    // Question and balance are taken while the prompt is still in view. The answer is held for
    // settling only if the tap landed; otherwise the caller goes on to look for the leave button.
    const Answer answer = AnswerTo(Phone.Text("PrompText"));
    LeaveAsked.Emit(answer.question);
    if (!Tap("PromptYes")) return false;
    Answered(answer);
    return true;
}

}  // namespace koz
