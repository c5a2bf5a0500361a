/*
 * Asks a yes/no question and carries out the answer. ChangeOffline, CustomOnLeftRoom and ExitGame
 * hand an action to ShowPromtMenu, which keeps it in `pending_` and words the question; YesPromt
 * later acts on that value. Every way out of a room ends in Leave, and the two answers that only
 * leave the room then run the caller's callback through Agreed.
 */
#include "lobby/leave_prompt.h"

#include "core/coin_text.h"
#include "engine/engine.h"
#include "lobby/lobby_screen.h"
#include "lobby/main_menu_online.h"
#include "online_table/game_controller_online.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr auto kLeaving = "Çıkış Yapılıyor";
constexpr auto kPenaltyReason = "BigEscape";
constexpr double kQuitDelay = 1.7;  // Lets the room hear that the seat is free.

QString Highlighted(const QString& text) { return "<color=#F1FF9CFF>" + text + "</color>"; }

}  // namespace

// A high bid is looked at before hopping, and the larger bid first. If GetDownRatio gave -5,000, a
// bid of 13 would cost 25,000, a bid of 10 to 12 would cost 15,000 and hopping alone 7,000. In the
// remaining cases the cost is a flat 500, whatever the balance.
LeavePenalty LeavePenalty::For(std::int64_t balance, int high_bid, bool hopping) {
    const std::int64_t base = GetDownRatio(balance);
    if (high_bid == 13) return {base - 20'000, true};
    if (high_bid >= 10) return {base - 10'000, true};
    if (hopping) return {base - 2'000, true};
    return {-500, false};
}

LeavePrompt::LeavePrompt(MainMenuOnline& menu)
    : menu_(menu), prompt_(menu.GetEngine().Instantiate("lobby/LeavePrompt.qml").Get("PromptMenu")) {
    prompt_.Get("PromptYes").OnClick(&menu, [this] { YesPromt(); });
    prompt_.Get("PromptNo").OnClick(&menu, [this] { NoPromt(); });
}

void LeavePrompt::ChangeOffline(const QString& scene) {
    offline_scene_ = scene;
    ShowPromtMenu(Action::GoOffline);
}

void LeavePrompt::CustomOnLeftRoom(std::function<void()> then) {
    ShowPromtMenu(CostsPenalty() ? Action::LeftRoomWithPenalty : Action::LeftRoom);
    // Set after ShowPromtMenu, which clears `then_` so that no callback of an earlier question
    // survives into this one.
    then_ = std::move(then);
}

// Wider than what LeavePenalty::For records: a bid of 1 to 9, or IfPenaltyExit alone, also brings
// up the penalty question, but then at the flat 500.
bool LeavePrompt::CostsPenalty() {
    Charges& charges = menu_.Server.Coins;
    return charges.IfPenaltyExit() || charges.GetPenaltyControlMe() || HighBid() > 0;
}

void LeavePrompt::ExitGame() {
    menu_.Modal.HideMenu();
    ShowPromtMenu(Action::Exit);
}

// `pending_` and the penalty must be set before Question() is called, since it reads both.
void LeavePrompt::ShowPromtMenu(Action action) {
    pending_ = action;
    then_ = nullptr;
    if (action == Action::LeftRoomWithPenalty) named_ = Penalty();
    prompt_.Get("PrompText").SetText(Question());
    prompt_.Show();
}

QString LeavePrompt::Question() const {
    // This changes only the wording; a yes is carried out just the same while rewards are being
    // sent.
    const bool sending = menu_.Gateway.is_sending_rewards;
    const QString wait_for_coins = "Puan gönderme işlemi tamamlanmadan odayı terketmeyiniz";
    switch (pending_) {
        case Action::GoOffline: return "Offline Oyuna Geçmek İstediğinizden Emin Misiniz?";
        case Action::LeftRoom:
            return sending ? wait_for_coins + "!" : "Odadan Ayrılmak İstediğinizden Emin Misiniz?";
        case Action::LeftRoomWithPenalty:
            return Highlighted(FormatCoins(named_.amount) + " ") +
                   "Ceza puanı uygulanacaktır. Emin misiniz?" + (sending ? Highlighted(wait_for_coins) : "");
        case Action::Exit:
            return sending ? Highlighted("Puan gönderme işlemi tamamlanmadı oyunu kapatmayınız!")
                           : "Oyun Kapatılacak ?";
        case Action::None: break;
    }
    return {};
}

void LeavePrompt::YesPromt() {
    switch (pending_) {
        case Action::GoOffline: return GoOffline();
        case Action::LeftRoom: return LeaveIfConnected();
        case Action::LeftRoomWithPenalty: return LeaveWithPenalty();
        case Action::Exit: return Exit();
        case Action::None: break;
    }
}

void LeavePrompt::NoPromt() {
    prompt_.Hide();
    then_ = nullptr;
    // At a table `Lobby` is null and there are no such buttons to bring back.
    if (menu_.Lobby) menu_.Lobby->Buttons.ShowForConnection();
}

void LeavePrompt::GoOffline() {
    // The connection is ended on purpose before the scene changes; without one, the scene is
    // simply loaded.
    if (menu_.Rooms.IsConnected()) {
        menu_.DisconnectQuietly();
        menu_.Modal.RestartBar(150, 2, "Offline Bağlanıyor");
    }
    menu_.GetEngine().LoadScene(offline_scene_);
}

void LeavePrompt::HardAutoLeaveRoom() { Leave(kLeaving); }

void LeavePrompt::LeaveIfConnected() {
    // Without a connection the yes has no effect, and the question stays on the screen.
    if (!menu_.Rooms.IsConnected()) return;
    // Asked while the connection was away, the question could not tell that leaving costs a penalty.
    if (CostsPenalty()) {
        // Moved out first because ShowPromtMenu clears `then_`, and put back so that it runs after
        // the second yes, which goes to LeaveWithPenalty.
        std::function<void()> then = std::move(then_);
        ShowPromtMenu(Action::LeftRoomWithPenalty);
        then_ = std::move(then);
        return;
    }
    Leave(kLeaving);
    Agreed();
}

void LeavePrompt::LeaveWithPenalty() {
    // Tested before anything is charged, so a yes that comes after the room was left takes nothing
    // more.
    if (!menu_.Rooms.IsConnected() || menu_.Server.Exit.HasLeftRoom) return;
    if (named_.recorded) menu_.Server.Coins.SendPenaltyCustom(named_.amount, kPenaltyReason);
    // The amount is negative, so adding it lowers the balance: 10,000 with -500 becomes 9,500.
    menu_.Statics.Coin += named_.amount;
    Leave("Cezalı Çıkış Yapılıyor");
    Agreed();
}

void LeavePrompt::Exit() {
    Engine& engine = menu_.GetEngine();
    // With no room to leave there is nothing to wait for, so the game closes at once.
    if (!menu_.Table || !menu_.Rooms.InRoom()) return engine.Quit();
    Leave(kLeaving);
    // On the gateway, since leaving may end this scene first.
    menu_.Gateway.Invoke(kQuitDelay, [&engine] { engine.Quit(); });
}

void LeavePrompt::Leave(const QString& status) {
    prompt_.Hide();
    menu_.Modal.RestartBar(130, 2, status, BarTag::LeftRoom);
    menu_.Server.Exit.LeaveRoom();
}

void LeavePrompt::Agreed() {
    // The callback is taken out before it runs, so it runs once at most and may itself open a new
    // question without having its own callback wiped afterwards.
    if (const std::function<void()> then = std::exchange(then_, nullptr)) then();
}

int LeavePrompt::HighBid() const {
    // The component is used without a test, so the menu's object must carry a GameControllerOnline
    // whenever the penalty is worked out.
    return menu_.GetComponent<GameControllerOnline>()->HighBid.GetHasBigThinkC();
}

LeavePenalty LeavePrompt::Penalty() const {
    return LeavePenalty::For(menu_.Statics.Coin, HighBid(), menu_.Server.Coins.GetPenaltyControlMe());
}

}  // namespace koz
