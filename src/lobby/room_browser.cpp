/*
 * Fills and pages the lobby's room list. ShowRoomList starts a routine that clears the rows, waits
 * for matching to report its list and builds the first page; reaching the bottom, or losing so
 * many rows that nothing scrolls, builds the next. Rooms leave AllRoomList for listed_ as they get
 * a slot, and DropGoneRooms takes vanished ones out of both. Page building runs in building_,
 * whose running state keeps a second page from starting, while following_ separately makes and
 * destroys the cards within the slots.
 */
#include "lobby/room_browser.h"

#include "engine/engine.h"
#include "lobby/list_rows.h"
#include "lobby/lobby_screen.h"
#include "lobby/main_menu_online.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr auto kRoomCard = "lobby/RoomCard.qml";
constexpr int kPageSize = 20;
constexpr int kRowsPerFrame = 2;  // A whole page at once would drop a frame.
constexpr int kCardReach = 30;    // In rows from the view.
constexpr double kPageDelay = 0.2;
constexpr double kListTimeout = 10;
// The scroll value runs from 1 at the top to 0 at the bottom, and rounding may leave it a hair
// above 0.
constexpr double kAtBottom = 1e-6;

}  // namespace

RoomBrowser::RoomBrowser(MainMenuOnline& menu, Object& root)
    : menu_(menu),
      panel_(root.Get("RoomListPanel")),
      list_(panel_.Get("RoomListP")),
      scroll_(list_.Get("RoomListScrollbar")),
      rows_(list_.Get("RoomListContent")),
      refresh_(panel_.Get("RefreshRoomButton")),
      close_(panel_.Get("CloseRoomList")) {
    menu.GetEngine().GetStage().Compile(kRoomCard);
    scroll_.OnChange(&menu, [this] { ChangeRoomScroll(); });
    refresh_.OnClick(&menu, [this] { Refresh(); });
    close_.OnClick(&menu, [this] { HideRoomListPanel(true); });
    menu.Rooms.RoomListUpdated.Listen(&menu, [this](const auto& rooms) { DropGoneRooms(rooms); });
}

bool RoomBrowser::IsShown() const { return panel_.IsActive(); }

void RoomBrowser::SetLocked(bool locked) {
    list_.SetActive(!locked);
    refresh_.SetInteractable(!locked);
    close_.SetInteractable(!locked);
}

void RoomBrowser::ShowRoomList() {
    menu_.Modal.RestartBar(MyProgressMenu::kFullBar, 4, "Odalar Yükleniyor");
    scroll_.SetValue(1);
    ended_ = false;
    // An earlier page may be suspended between frames and would go on adding rows to the new list.
    building_.Stop();
    building_ = menu_.StartRoutine(WaitRoomListLoading());
}

void RoomBrowser::Refresh() {
    menu_.Server.Matching.ListRoom(menu_.Rooms.LobbyName());
    refresh_.SetInteractable(!building_.IsRunning());
}

void RoomBrowser::ChangeRoomScroll() {
    if (!following_.IsRunning()) following_ = menu_.StartRoutine(KeepCardsNearView());
    if (!IsShown() || ended_ || building_.IsRunning() || scroll_.Value() > kAtBottom) return;
    building_ = menu_.StartRoutine(ResultRoomList());
}

// The list names every room still listed, after those that have just gone.
void RoomBrowser::DropGoneRooms(const std::vector<RoomInfo>& rooms) {
    if (!IsShown()) return;
    QSet<QString> listed;
    for (const RoomInfo& room : rooms) {
        if (!room.removed) listed.insert(room.name);
    }
    const auto gone = [&listed](const QString& name) { return !listed.contains(name); };
    std::vector<RoomInfo>& waiting = menu_.Server.Matching.AllRoomList;
    std::erase_if(waiting, [&](const RoomInfo& room) { return gone(room.name); });
    const auto before = listed_.size();
    std::erase_if(listed_, [&](const Row& row) {
        // The row's raw pointers are erased together with its slot. Destroying inside the
        // predicate relies on erase_if calling it exactly once for each row.
        if (gone(row.room_name)) row.slot->Destroy();
        return gone(row.room_name);
    });
    if (listed_.size() == before || building_.IsRunning()) return;
    // Rows that fit the view leave nothing to scroll down to ask for the rooms still waiting.
    if (!waiting.empty()) {
        if (RowsFitTheView()) building_ = menu_.StartRoutine(ResultRoomList());
        return;
    }
    if (!listed_.empty()) return;
    // The last room gone: the list offers to create one, as an empty list does.
    if (more_row_) more_row_->Destroy();
    if (!ended_) AddCreateRow();
}

// Counts a gap after the last row too, so ten slots of 40 with a spacing of 5 need 450. The
// loading and create rows are not counted.
bool RoomBrowser::RowsFitTheView() const {
    const double spacing = scroll_.Read("spacing").toDouble();
    double height = 0;
    for (const Row& row : listed_) height += row.slot->Size().height() + spacing;
    return height <= scroll_.Size().height();
}

Routine RoomBrowser::WaitRoomListLoading() {
    // Emptied before Clear, which may take several frames: DropGoneRooms and KeepCardsNearView can
    // run meanwhile and must not find pointers to destroyed slots.
    listed_.clear();
    co_await Clear(&rows_);
    rows_.Show();
    RoomMatching& matching = menu_.Server.Matching;
    const double deadline = menu_.GetEngine().Time() + kListTimeout;
    while (!matching.IsUptadedRoomList) {
        if (menu_.GetEngine().Time() >= deadline) co_return GiveUp();
        co_await NextFrame();
    }
    matching.SetMyRoomList();
    co_await ResultRoomList();
    SetLocked(false);
    menu_.Modal.HideMenu();
}

void RoomBrowser::GiveUp() {
    menu_.Rooms.LeaveLobby();
    panel_.Hide();
    menu_.SetAllButtonGame(true);
    menu_.Modal.ErrorMessage("Odalar Yüklenemedi! Daha sonra tekrar deneyiniz.");
}

// Builds one page and decides how the list goes on. With 45 readable rooms the pages hold 20, 20
// and 5 rows; the next one, asked for at the bottom, finds nothing and adds the row that offers to
// create a room.
Routine RoomBrowser::ResultRoomList() {
    co_await Seconds(kPageDelay);
    panel_.Show();
    if (more_row_) more_row_->Destroy();

    std::vector<RoomInfo>& waiting = menu_.Server.Matching.AllRoomList;
    int built = 0;
    while (!waiting.empty() && built < kPageSize) {
        // Taken out of the vector before the pause, since DropGoneRooms may change the vector
        // while this routine is suspended. Unreadable rooms are used up without counting towards
        // the page.
        const RoomInfo room = std::move(waiting.front());
        waiting.erase(waiting.begin());
        if (AddRoomRow(room) && ++built % kRowsPerFrame == 0) co_await NextFrame();
    }
    if (built == 0) {
        AddCreateRow();
    } else if (!waiting.empty()) {
        more_row_ = &menu_.GetEngine().Instantiate("lobby/LoadingRoomPanel.qml", &rows_);
    }
}

void RoomBrowser::AddCreateRow() {
    ended_ = true;
    Object& row = menu_.GetEngine().Instantiate("lobby/ListCreateRoom.qml", &rows_);
    row.Get("PlayRoomButton").OnClick(&menu_, [this] {
        const std::optional<RoomKind> kind = RoomKind::OfLobby(menu_.Rooms.LobbyName());
        if (kind) menu_.Lobby->Form.ShowCreateRoomView(kind->variant);
        HideRoomListPanel(!kind);
    });
}

bool RoomBrowser::AddRoomRow(const RoomInfo& room) {
    const std::optional<RoomKind> kind = RoomKind::OfLobby(menu_.Rooms.LobbyName());
    const std::optional<ListedRoom> listed = kind ? ListedRoom::Read(room, kind->variant) : std::nullopt;
    if (!listed) return false;

    Object& slot = menu_.GetEngine().Instantiate("lobby/RoomSlot.qml", &rows_);
    // The slot stays for as long as the room is listed and is what RowsFitTheView measures; the
    // card inside may come and go.
    listed_.push_back({room.name, *listed, listed->Refusal(menu_.Statics.Coin), &slot});
    AddCard(listed_.back());
    return true;
}

void RoomBrowser::AddCard(Row& row) {
    row.card = &menu_.GetEngine().Instantiate(kRoomCard, row.slot);
    FillRoomRow(*row.card, row.room, menu_);
    // Captures copies, not the Row, because listed_ moves its rows when it grows or shrinks.
    row.card->Get("PlayRoomButton").OnClick(&menu_, [this, refusal = row.refusal, name = row.room_name] {
        if (!refusal.isEmpty()) return menu_.Modal.ErrorMessage(refusal);
        Join(name);
    });
}

// With a thousand cards alive, hiding the list or collecting their garbage would drop frames.
Routine RoomBrowser::KeepCardsNearView() {
    // Goes on while a frame uses up its quota of two changes and ends on the first that does not;
    // the next scroll event starts it anew.
    for (int changed = kRowsPerFrame; changed == kRowsPerFrame;) {
        co_await NextFrame();
        // An estimate that treats the rows as equally high: 200 rows at a scroll value of 0.25
        // give 150, so rows 120 to 180 keep cards.
        const double in_view = (1 - scroll_.Value()) * static_cast<double>(listed_.size());
        changed = 0;
        for (int index = 0; index < std::ssize(listed_) && changed < kRowsPerFrame; ++index) {
            Row& row = listed_[index];
            const bool near = std::abs(index - in_view) <= kCardReach;
            if (near == (row.card != nullptr)) continue;
            if (near) {
                AddCard(row);
            } else {
                std::exchange(row.card, nullptr)->Destroy();
            }
            ++changed;
        }
    }
}

void RoomBrowser::Join(const QString& room_name) {
    SetLocked(true);  // First, since a join that cannot start unlocks the list at once.
    menu_.Server.Matching.PlayJustRoom(room_name);
}

void RoomBrowser::HideRoomListPanel(bool unlock_variants) {
    // Stopped first, or a page waiting out its delay would show the panel again.
    building_.Stop();
    panel_.Hide();
    if (!menu_.Rooms.IsConnected() || !menu_.Rooms.InLobby()) return menu_.SetAllButtonGame(unlock_variants);

    menu_.Modal.RestartBar(150, 2, "Lobiden Çıkılıyor");
    // Makes the next ShowRoomList wait for a fresh list instead of taking the old one.
    menu_.Server.Matching.IsUptadedRoomList = false;
    menu_.Rooms.LeaveLobby();
    menu_.StartRoutine(IsLobyLeft(unlock_variants));
}

Routine RoomBrowser::IsLobyLeft(bool unlock_variants) {
    while (menu_.Rooms.InLobby()) co_await NextFrame();
    if (!menu_.Rooms.IsConnected()) co_return;
    menu_.Modal.HideMenu();
    menu_.SetAllButtonGame(unlock_variants);
}

}  // namespace koz
