/*
 * Builds the rows for friend requests and friends and wires their buttons to Social. A request row
 * is destroyed as soon as it is answered. A friend row unfolds on a click to show delete and block
 * buttons, which lead through ShowStage from choosing to confirming to done. Online friends can
 * also be invited while the player is at a table. Handlers are tied to the row or its action panel
 * and capture copies of the data, since the records passed in need not outlive the call.
 */
#include "lobby/social/friend_rows.h"

#include "core/coin_text.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "lobby/main_menu_online.h"
#include "lobby/social/social.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr QColor kUnreadTint(27, 60, 28, 228);
constexpr QColor kOnlineMark(0, 255, 2);
constexpr double kRowHeight = 50;
constexpr double kOpenRowHeight = 90;
constexpr double kInvitePauseSeconds = 6;

constexpr auto kActions = "FriendBoxActionPanel";
constexpr auto kYes = "FriendBoxYesButton";
constexpr auto kNo = "FriendBoxNoButton";
constexpr auto kBlock = "FriendBoxBlockButton";
constexpr auto kDelete = "FriendBoxDeleteButton";

enum class ActionStage { Choosing, Confirming, Done };

void ShowStage(Object& actions, ActionStage stage) {
    for (const auto* name : {kDelete, kBlock}) actions.Get(name).SetActive(stage == ActionStage::Choosing);
    for (const auto* name : {kYes, kNo}) actions.Get(name).SetActive(stage == ActionStage::Confirming);
    Object& text = actions.Get("UnDeleteText");
    text.SetActive(stage != ActionStage::Choosing);
    text.SetText(stage == ActionStage::Done ? "İşlem yapıldı." : "Eminmisiniz?");
}

// Both deeds share one yes button. Without ClearClicks, pressing delete, no, block and yes would
// run the delete as well as the block.
void AskToConfirm(Object& actions, std::function<void()> deed) {
    ShowStage(actions, ActionStage::Confirming);
    Object& yes = actions.Get(kYes);
    yes.ClearClicks();
    yes.OnClick(&actions, [&actions, deed] {
        deed();
        ShowStage(actions, ActionStage::Done);
    });
}

// Takes a QPointer because the row can be destroyed during the six seconds, for example when the
// panel closes; it is then null and nothing happens.
Routine enableinvitebutton(QPointer<Object> button) {
    co_await Seconds(kInvitePauseSeconds);
    if (button) button->SetInteractable(true);
}

}  // namespace

void FriendRows::Fill(Object& row, const QString& name, qint64 coins, const QString& id,
                      const QString& picture) {
    row.Get("FriendBoxUserName").SetText(Literal(name));
    row.Get("FriendBoxUserCoin").SetText(FormatCoins(coins));
    menu_.LoadPhotoFacebook(row.Get("FriendBoxPicture"), id, picture);
}

void FriendRows::AddRequest(Object& list, const MyFirebaseFriend& request) {
    list.Show();
    Object& row = menu_.GetEngine().Instantiate("social/FriendRequestPrefab.qml", &list);
    Fill(row, request.name, request.coin, request.fcb_id, request.IMG);
    if (!request.isread) row.SetColor(kUnreadTint);

    const auto bind = [&row](const char* button, std::function<void()> answer) {
        row.Get(button).OnClick(&row, [&row, answer] {
            // The row goes before the answer is sent and does not wait for the database.
            row.Destroy();
            answer();
        });
    };
    // Accepting needs the whole request, which AcceptFriend turns into a friend entry; the other
    // two need only the sender's key.
    bind(kYes, [this, request] { social_.Friends.AcceptFriend(request); });
    bind(kNo, [this, other = request.lkey] { social_.Friends.DeleteFriendRequest(other); });
    bind(kBlock, [this, other = request.lkey] { social_.Friends.BlockFriend(other); });
}

void FriendRows::AddFriend(Object& list, const Friend& person) {
    list.Show();
    Object& row = menu_.GetEngine().Instantiate("social/FriendResultPrefab.qml", &list);
    // Unknown coins are shown as 0 here, but Invite still tells them apart and refuses.
    Fill(row, person.name, person.coins.value_or(0), person.id, person.picture);
    row.OnClick(&row, [this, &row, other = person.key] { ToggleActions(row, other); });
    if (!person.online) return;

    row.Get("FriendBoxStatus").SetColor(kOnlineMark);
    if (!menu_.Table) return;
    Object& invite = row.Get("FriendBoxInviteRoom");
    invite.SetInteractable(true);
    invite.OnClick(&row, [this, person, &invite] { Invite(person, invite); });
}

void FriendRows::Invite(const Friend& person, Object& button) {
    const int fee = GetMyEntryScore(menu_.Server.Table->MaxRoomAward);
    if (!person.coins || *person.coins < fee) {
        return menu_.Modal.ErrorMessage("Bu odaya " + FormatCoins(fee) +
                                        " puana sahip kullanıcıları davet edebilirsiniz!");
    }
    button.SetInteractable(false);
    menu_.StartRoutine(enableinvitebutton(&button));
    social_.Invites.InviteRoomMyFriend(person.key, menu_.Server.Kind->variant, button);
}

void FriendRows::ToggleActions(Object& row, const QString& other) {
    // The height doubles as the open flag: 50 is closed and becomes 90, anything else returns to
    // 50. The prefab must therefore start at kRowHeight, or the first click would not open it.
    const bool opens = row.Size().height() == kRowHeight;
    row.Set("height", opens ? kOpenRowHeight : kRowHeight);
    // Made on the first opening and kept afterwards, so a row reopens at the stage where it was
    // left.
    if (!row.Find(kActions)) AddActions(row, other);
    row.Get(kActions).SetActive(opens);
}

void FriendRows::AddActions(Object& row, const QString& other) {
    Object& actions = menu_.GetEngine().Instantiate("social/FriendBoxActionPanel.qml", &row);
    ShowStage(actions, ActionStage::Choosing);
    actions.Get(kDelete).OnClick(&actions, [this, &actions, other] {
        AskToConfirm(actions, [this, other] { social_.Friends.UnFriend(other); });
    });
    actions.Get(kBlock).OnClick(&actions, [this, &actions, other] {
        AskToConfirm(actions, [this, other] { social_.Friends.BlockFriend(other); });
    });
    actions.Get(kNo).OnClick(&actions, [&actions] { ShowStage(actions, ActionStage::Choosing); });
}

}  // namespace koz
