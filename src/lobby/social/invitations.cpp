/*
 * Writes invitations into a friend's node of the database, shows the ones that arrive, and takes
 * the player to the room of one that is accepted. An arriving record goes from
 * HandleChildAddedInvite through the pop-up queue to Accept, which chooses a way by where the
 * player is: from an offline scene the lobby is loaded, in the lobby the join starts at once, and
 * at a table the player is asked about leaving first. Each way stores the room's name in the
 * shared pending_ and leaves the joining to one routine, which waits until both the lobby and the
 * room service are ready.
 */
#include "lobby/social/invitations.h"

#include "engine/engine.h"
#include "lobby/lobby_screen.h"
#include "lobby/main_menu_online.h"
#include "lobby/social/pop_up_queue.h"
#include "lobby/social/records.h"
#include "platform/database.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"
#include "table/scene_names.h"

namespace koz {
namespace {

// An offline scene bears the name of its variant, so a name that VariantNamed knows counts as one,
// beside the main scene.
bool IsOfflineScene(const QString& name) { return name == scene::Main || VariantNamed(name.toStdString()); }

}  // namespace

// Looked up at each call, since the menu belongs to a scene while this object outlives scenes.
// IsPlaying and Accept both allow for null.
MainMenuOnline* Invitations::Menu() const { return gateway_.GetEngine().FindComponent<MainMenuOnline>(); }

void Invitations::InviteRoomMyFriend(const QString& other, Variant variant, Object& button) {
    const RoomClient& rooms = gateway_.Rooms();
    const Room& room = rooms.CurrentRoom();
    if (!rooms.InRoom() || room.name.isEmpty())
        return gateway_.ShowStatus("Oda dışında istek gönderemezsiniz");

    const auto setting = [&room](const QString& key) { return ReadInt(room.properties, key); };
    const RoomPlayer& me = rooms.LocalPlayer();
    // A setting that the room lacks is sent as 0. The side count alone can stay empty, and does so
    // outside Spades.
    const MyInvites invitation{
        .roomname = room.name,
        .roomcoin = setting(room_key::Award).value_or(0),
        .sendername = me.nickname,
        .gametype = static_cast<int>(variant),
        .senderfcbid = me.user_id,
        .senderfirid = gateway_.ListenerUserKey,
        .handcount = setting(room_key::Hands).value_or(0),
        .trumptype = setting(room_key::TrumpRule).value_or(0),
        .maxsidecount = variant == Variant::Spades ? setting(room_key::SideCount) : std::nullopt,
        .IMG = ReadText(me.properties, player_key::kPicture)};
    // The path ends in the sender's own key, so a second invitation to the same friend replaces
    // the first and reaches that friend as a changed record.
    gateway_.Db()
        .Reference(db::kInvitations)
        .Child(other)
        .Child(gateway_.ListenerUserKey)
        .SetValue(invitation.ToDictionary())
        .Then(&button, [&button](const Result<>& written) {
            if (!written.Ok()) button.SetText("Bekle");
        });
}

// In a room, and not at a table that waits for its match.
bool Invitations::IsPlaying() const {
    if (!gateway_.Rooms().InRoom()) return false;
    const MainMenuOnline* menu = Menu();
    // Without a menu or a clock to ask, being in a room counts as playing, and invitations stay
    // away.
    return !menu || !menu->Server.Clock || !IsWaiting(menu->Server.Clock->NowProccess);
}

void Invitations::HandleChildAddedInvite(const Snapshot& record) {
    const auto invitation = MyInvites::Read(record);
    if (!invitation || IsPlaying()) return;
    const RoomClient& rooms = gateway_.Rooms();
    if (rooms.InRoom() && rooms.CurrentRoom().name == invitation->roomname) return;
    // The handler takes its own copy of the room's name, because the record is gone by the time
    // the player presses the button.
    pop_ups_.ShowFriendPanelInvites(*invitation, [this, room = invitation->roomname] { Accept(room); });
}

void Invitations::Accept(const QString& room_name) {
    Engine& engine = gateway_.GetEngine();
    if (IsOfflineScene(engine.SceneName())) {
        StartAutoConnectInviteRoom(room_name);
        return engine.LoadScene(scene::Lobby);
    }
    MainMenuOnline* menu = Menu();
    if (!menu) return;
    if (menu->IsRoomListShown()) menu->Lobby->Browser.SetLocked(true);

    const RoomClient& rooms = gateway_.Rooms();
    // A room operation is already running, so this acceptance is dropped.
    if (rooms.IsConnected() && IsRoomOperation(menu->Modal.BarStatus)) return;
    if (menu->Lobby && !rooms.InRoom()) {
        menu->SetAllButtonGame(false);
        StartAutoConnectInviteRoom(room_name);
    } else if (menu->Table && rooms.InRoom()) {
        // Leaving for another table costs what the leave button says it costs.
        menu->Prompt.CustomOnLeftRoom([this, room_name] { StartAutoConnectInviteRoom(room_name); });
    }
}

// One routine serves every acceptance, and joins the room of the latest.
void Invitations::StartAutoConnectInviteRoom(const QString& room_name) {
    pending_.InviteRoomName = room_name;
    if (!joining_.IsRunning()) joining_ = gateway_.StartRoutine(JoinInviteRoom());
}

Routine Invitations::JoinInviteRoom() {
    while (!gateway_.InLobby() || gateway_.Rooms().State() != RoomState::Ready) co_await NextFrame();
    // Read only after the wait, so a name stored meanwhile is the one that is joined.
    if (pending_.InviteRoomName.isEmpty()) co_return;
    MainMenuOnline& menu = *Menu();
    menu.SetAllButtonGame(false);
    menu.Server.SetListeners(true);
    menu.Server.Matching.PlayJustRoom(pending_.InviteRoomName);
}

}  // namespace koz
