#include "session/matching.h"

#include <algorithm>

#include "engine/engine.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

const QString kCustomRoomMark = "cust";
constexpr int kRandomNameBound = 99999999;
constexpr int kCustomNameBound = 9999999;

// A room with this many players is tried first, then one with a player fewer.
constexpr int kFullestWaitingRoom = 3;
constexpr int kChoosyTries = 4;

constexpr double kBarSeconds = 3;
constexpr double kSearchBar = 100;
constexpr double kJoinBar = 130;

QStringList LobbyKeys() {
    QStringList keys;
    const auto add_for_each_seat = [&keys](QString (*key)(int)) {
        for (int seat = 1; seat <= kMaxSeats; ++seat) keys.append(key(seat));
    };
    add_for_each_seat(room_key::SeatHolder);
    add_for_each_seat(room_key::SeatName);
    keys << room_key::Hands << room_key::TrumpRule << room_key::Award << room_key::SideCount
         << room_key::Version << room_key::Chat;
    add_for_each_seat(room_key::SeatPhoto);
    return keys;
}

QString JoinFailureText(int code) {
    switch (code) {
        case join_code::kAlreadyInRoom: return "Bu odaya henüz giriş yapamazsınız!";
        case join_code::kClosed: return "Üzgünüz bu odada oyun başladı!";
        case join_code::kFull: return "Üzgünüz oda doldu! Başka bir oda deneyin yada yenileyin";
        default: return "Üzgünüz odaya giriş yapılamadı Başka bir oda deneyiniz!";
    }
}

void RestartBar(MyProgressMenu& modal, double width, const QString& message, BarTag tag) {
    modal.ClearBar();
    modal.StartBar(width, kBarSeconds, message, tag);
}

}  // namespace

void RoomMatching::Listen() {
    RoomClient& rooms = server_.Rooms;
    rooms.JoinedLobby.Listen(&server_, [this] { OnJoinedLobby(); });
    rooms.LeftLobby.Listen(&server_, [this] { custom_rooms_.clear(); });
    rooms.RoomListUpdated.Listen(&server_, [this](const auto& list) { OnRoomList(list); });
    rooms.CreatedRoom.Listen(&server_, [this] { OnCreatedRoom(); });
    rooms.EnteringRoom.Listen(&server_, [this] { OnEnteringRoom(); });
    rooms.JoinFailed.Listen(&server_, [this](int code, const QString&) { OnJoinFailed(code); });
    rooms.CreateFailed.Listen(&server_, [this](int, const QString&) { OnCreateFailed(); });
    rooms.RandomJoinFailed.Listen(&server_, [this](int, const QString&) { CreateRoom(); });
    rooms.Disconnected.Listen(&server_, [this](DisconnectCause) {
        joining_.Stop();
        custom_rooms_.clear();
    });
}

// ---- What the player asks for ----

void RoomMatching::JoinMyRandomRoom(Variant variant) {
    if (!MayEnter()) return;
    server_.SetListeners(false);
    server_.Menu->DisableIhaleButton();
    RestartBar(*server_.Modal, kSearchBar, "Oda Aranıyor", BarTag::SearchRoom);
    MyJoinLoby(variant);
}

// The search goes on when the lobby's room list arrives.
void RoomMatching::MyJoinLoby(Variant variant) {
    request_ = {variant, false};
    server_.Rooms.JoinLobby(RandomLobby());
}

void RoomMatching::ListRoom(const QString& lobby) {
    if (!MayEnter()) return;
    server_.SetListeners(true);
    server_.Menu->DisableIhaleButton();
    RestartBar(*server_.Modal, kSearchBar, "Odalar Listeleniyor", BarTag::Idle);
    if (lobby.isEmpty()) return server_.Modal->ErrorMessage("Hata Meydana Geldi Lobiden Çıkmayı Deneyin");
    MyJoinCustomLoby(lobby);
}

void RoomMatching::MyJoinCustomLoby(const QString& lobby) {
    if (server_.Rooms.InLobby() && server_.Rooms.LobbyName() == lobby) return server_.Menu->ShowRoomList();
    IsUptadedRoomList = false;
    server_.Rooms.JoinLobby(lobby);
}

void RoomMatching::SetMyRoomList() { AllRoomList.assign(custom_rooms_.cbegin(), custom_rooms_.cend()); }

void RoomMatching::CreateRoomCustom(Variant variant, const RoomRules& rules) {
    request_ = {variant, true};
    ResetCounters();
    RoomOptions options = OptionsFor(rules);
    options.lobby = request_.Lobby();
    options.lobby_keys = LobbyKeys();
    options.properties[room_key::Chat] = rules.chat;
    options.properties[room_key::Version] = kRoomVersion;
    options.properties[room_key::Owner] = server_.Me().user_id;
    if (!server_.Rooms.CreateRoom(kCustomRoomMark + NewRoomName(kCustomNameBound), options)) OnCreateFailed();
}

void RoomMatching::PlayJustRoom(const QString& room_name) {
    RestartBar(*server_.Modal, kJoinBar, "Giriş Yapılıyor", BarTag::JoinRoom);
    ResetCounters();
    if (!server_.Rooms.JoinRoom(room_name)) OnJoinFailed(join_code::kInvalid);
}

bool RoomMatching::MayEnter() {
    if (std::exchange(server_.Statics.ShowWarningJoin, false)) {
        server_.Modal->ErrorMessage("Kötüye kullanım! Çok sık oda değiştiriyorsunuz! Ceza alabilirsiniz!");
    } else if (!server_.Rooms.IsConnected()) {
        server_.ShowLoginState("Tekrar giriş yapınız!");
    } else if (server_.Statics.Coin < kRandomRoomFee) {
        server_.Modal->ErrorMessage("Puanınız kalmadı!");
    } else {
        return server_.Rooms.State() == RoomState::Ready;
    }
    return false;
}

// ---- Rooms ----

void RoomMatching::ResetCounters() {
    server_.Statics.SenkronNumber = 0;
    server_.Statics.SideUser = 0;
}

QString RoomMatching::RandomLobby() const {
    return request_.Lobby() + (server_.Statics.IsNewRandomListener ? "T" : "");
}

QString RoomMatching::NewRoomName(int bound) const {
    const QString time = QString::number(server_.Rooms.NetworkTime(), 'f', 3).remove('.');
    return time + QString::number(server_.GetEngine().Random().bounded(bound));
}

RoomOptions RoomMatching::OptionsFor(const RoomRules& rules) const {
    return {.scene = request_.Scene(),
            .max_players = request_.Seats(),
            .player_ttl_ms = kPlayerTtlMs,
            .properties = {{room_key::Hands, rules.hands},
                           {room_key::TrumpRule, rules.trump_rule},
                           {room_key::Award, rules.award},
                           {room_key::SideCount, rules.side_count},
                           {room_key::DealCount, 0},
                           {room_key::Fresh, 0},
                           {room_key::FirstBidder, 0},
                           {room_key::Sequence, kNoSequence},
                           {room_key::HistorySlot, 0}}};
}

void RoomMatching::CreateRoom() {
    RoomOptions options = OptionsFor({});
    options.lobby = RandomLobby();
    options.open = options.visible = server_.Statics.presitroomvisible;
    server_.Rooms.JoinOrCreateRoom(NewRoomName(kRandomNameBound), options);
}

void RoomMatching::JoinMaxUsersRoom(int player_count) {
    ++try_count_;
    const auto room = std::ranges::find_if(AllRoomList, [player_count](const RoomInfo& listed) {
        return listed.open && listed.visible && listed.player_count == player_count;
    });
    try_room_ = room == AllRoomList.end() ? QString() : room->name;
    const bool look_further = !AllRoomList.empty() && try_count_ <= kChoosyTries;
    if (try_room_.isEmpty() && look_further && player_count == kFullestWaitingRoom) {
        return JoinMaxUsersRoom(player_count - 1);
    }
    Join(try_room_);
}

// Without a name, any room of the lobby.
void RoomMatching::Join(const QString& room_name) {
    joining_.Stop();
    joining_ = server_.StartRoutine(WaitReadyAndConnect(room_name));
}

Routine RoomMatching::WaitReadyAndConnect(QString room_name) {
    while (server_.Rooms.State() != RoomState::Ready) co_await NextFrame();
    server_.Menu->DisableIhaleButton();
    ResetCounters();
    if (room_name.isEmpty()) {
        server_.Rooms.JoinRandomRoom();
    } else {
        server_.Rooms.JoinRoom(room_name);
    }
}

Routine RoomMatching::WaitReadyAndConnectLobby() {
    while (server_.Rooms.State() != RoomState::Ready) co_await NextFrame();
    MyJoinLoby(Variant::Auction);
}

// ---- What the room service answers ----

void RoomMatching::OnJoinedLobby() {
    custom_rooms_.clear();
    if (server_.IsCustom()) server_.Menu->ShowRoomList();
}

void RoomMatching::OnRoomList(const std::vector<RoomInfo>& rooms) {
    IsUptadedRoomList = true;
    if (!server_.Listener) return;
    if (!server_.IsCustom()) {
        AllRoomList = rooms;
        return JoinMaxUsersRoom(kFullestWaitingRoom);
    }
    for (const RoomInfo& room : rooms) {
        if (room.removed) {
            custom_rooms_.remove(room.name);
        } else {
            custom_rooms_[room.name] = room;
        }
    }
}

void RoomMatching::OnCreatedRoom() {
    if (server_.CurrentRoom().name.contains(kCustomRoomMark) == server_.IsCustom()) return;
    server_.Modal->ErrorMessage("Oda Girişi Başarısız! Tekrar Deneyin");
    server_.Rooms.LeaveRoom();
    server_.Menu->EnableAllButton();
}

// A room is kept while empty only once its match has begun. Its scene and size are the creator's word.
void RoomMatching::OnEnteringRoom() {
    const Room& room = server_.CurrentRoom();
    const auto kind = RoomKind::OfScene(room.scene);
    if (room.empty_ttl_ms > 0 || !kind || kind->Seats() != room.max_players) RefuseStaleRoom();
}

void RoomMatching::RefuseStaleRoom() {
    server_.Report(server_.Me().nickname, "EmptyRoomTTL");
    server_.Match.HardCloseRoom();
    server_.Rooms.LeaveRoom();
    server_.Modal->ErrorMessage("Giriş Yapılamadı. Lütfen Başka Oda Deneyiniz!");
    GiveButtonsBack();
    if (server_.Listener == RandomGameListeners) {
        server_.Report("random empty tll", "EmptyTLLRandom");
        Join();
    }
}

void RoomMatching::OnJoinFailed(int code) {
    if (server_.IsCustom()) {
        server_.Modal->ErrorMessage(JoinFailureText(code));
        GiveButtonsBack();
    } else if (try_room_.isEmpty()) {
        Join();
    } else {
        std::erase_if(AllRoomList, [this](const RoomInfo& room) { return room.name == try_room_; });
        JoinMaxUsersRoom(kFullestWaitingRoom);
    }
}

void RoomMatching::OnCreateFailed() {
    if (server_.IsCustom()) {
        server_.Modal->ErrorMessage("Oda Açılamadı Tekrar Deneyin!");
        server_.Menu->UnlockCreateForm();
    } else {
        server_.Rooms.LeaveLobby();  // Or its next list would start the search again.
        server_.Modal->ErrorMessage("Bir Hata Oluştu Tekrar Deneyin");
        server_.Menu->EnableAllButton();
    }
}

void RoomMatching::GiveButtonsBack() {
    auto* invitation = server_.GetEngine().FindComponent<PendingInvitation>();
    const bool was_invited = invitation && !std::exchange(invitation->InviteRoomName, {}).isEmpty();
    if (server_.Menu->IsRoomListShown()) {
        server_.Menu->UnlockRoomList();
    } else if (was_invited) {
        server_.Menu->SetAllButtonGame(true);
    }
}

}  // namespace koz
