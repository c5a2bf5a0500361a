/*
 * Fills the ranking panel with rows that arrive one at a time over the web socket. Opening the
 * panel starts a routine that clears the old rows and then asks for new ones; ResultWorldRanking
 * puts each arrival into waiting_, and BuildRows turns a few of them into objects per frame.
 * building_ holds whichever routine is at work, so two never build at once. Closing the panel
 * empties the queue, and rows that come later are ignored.
 */
#include "lobby/world_ranking.h"

#include "core/coin_text.h"
#include "core/names.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "lobby/list_rows.h"
#include "lobby/main_menu_online.h"
#include "platform/room_client.h"
#include "services/login_params.h"
#include "services/web/web_socket.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr auto kNobody = "0";
constexpr int kRowsPerFrame = 3;  // A long ranking at once would drop a frame.
constexpr QColor kOwnRowTint(154, 255, 141, 85);
constexpr int kLongName = 11;
constexpr int kCutLength = 9;

}  // namespace

QString RankingName(const QString& name) {
    const auto length = static_cast<int>(name.size());
    if (length >= kLongName) return CutName(name, kCutLength) + "..";
    // A name of 8 characters with a space asks CutName for 6, and one of 10 without a space stays
    // whole. The length check keeps a name that is a lone space from asking for -1.
    if (name.contains(' ') && length >= 2) return CutName(name, length - 2) + "..";
    return name;
}

WorldRanking::WorldRanking(MainMenuOnline& menu, Object& root)
    : menu_(menu),
      button_(root.Get("ShowWorldRanking")),
      panel_(root.Get("WorldRankingPanel")),
      rows_(panel_.Get("RankingContent")),
      empty_text_(panel_.Get("RankingEmptyText")) {
    button_.OnClick(&menu, [this] { ShowWorldRanking(); });
    panel_.Get("CloseWorldRanking").OnClick(&menu, [this] { HideWorldRanking(); });
}

// The panel opens at once: if no row ever came, nothing else would give the button back.
void WorldRanking::ShowWorldRanking() {
    menu_.Modal.RestartBar(MyProgressMenu::kFullBar, 4, "Yükleniyor");
    button_.SetInteractable(false);
    // A builder left from the last opening would add rows while StartOver clears them.
    building_.Stop();
    // Started before the request goes out: while it runs, arriving rows only queue up, so none is
    // added before the old ones are gone.
    building_ = menu_.StartRoutine(StartOver());
    // Stays until AddRow hides it, so it is also what a ranking without rows shows.
    empty_text_.Show();
    panel_.Get("RankinkP").SetValue(1);
    panel_.Show();
    menu_.GetComponent<MyWebSocket>()->GetWorldRanking(OwnId());
}

void WorldRanking::HideWorldRanking() {
    waiting_.clear();
    button_.SetInteractable(true);
    panel_.Hide();
}

void WorldRanking::ResultWorldRanking(const RankingRow& row) {
    if (!panel_.IsActive()) return;
    waiting_.push_back(row);
    if (!building_.IsRunning()) building_ = menu_.StartRoutine(BuildRows());
}

Routine WorldRanking::StartOver() {
    co_await Clear(&rows_);
    rows_.Show();
    co_await BuildRows();
}

Routine WorldRanking::BuildRows() {
    while (!waiting_.empty()) {
        co_await NextFrame();
        // Ten waiting rows take four frames: 3, 3, 3 and 1. The queue is tested again here because
        // the panel may have been closed during the wait for the frame.
        for (int built = 0; built < kRowsPerFrame && !waiting_.empty(); ++built) {
            AddRow(waiting_.front());
            waiting_.pop_front();
        }
    }
}

void WorldRanking::AddRow(const RankingRow& entry) {
    empty_text_.Hide();
    Object& row =
        menu_.GetEngine().Instantiate("lobby/WorldRankSlot.qml", &rows_, {{"place", entry.ID.toInt()}});
    if (menu_.Rooms.IsConnected() && entry.UserCode == OwnId()) row.SetColor(kOwnRowTint);
    const QString name = RankingName(entry.Name).replace(u'ğ', u'g').replace(u'Ğ', u'G');
    // Literal covers the player's name alone, so the size and colour tags around it still work.
    row.Get("RankUserText")
        .SetText("<size=19>" + Literal(entry.ID + "-" + name) + "</size>\n<size=19><color=yellow>" +
                 AbbreviateNumber(entry.Coin) + "</color></size>");
    if (entry.UserCode != kNoFacebookId)
        menu_.LoadPhotoFacebook(row.Get("RankUserPhoto"), entry.UserCode, entry.ProfilePhoto);
}

// The text "null" is what an id that was never set reads as.
QString WorldRanking::OwnId() const {
    const QString& id = menu_.Rooms.LocalPlayer().user_id;
    // Without a connection or a usable id the server is asked on behalf of "0".
    return menu_.Rooms.IsConnected() && !id.isEmpty() && id != "null" ? id : kNobody;
}

}  // namespace koz
