/*
 * Finds a table's panels by name once, then shows, hides and fills them on request.
 * GenerateTrumpButton makes the bid buttons and keeps them by bid; ShowThinkButton locks the ones
 * that are too low, and ClearThinkButton frees them again. The score board is shifted for the
 * banner before it is filled, and the winner panel is hidden along with it. The pending trump
 * routine and the last hidden avatar are remembered so that a later call can undo them.
 */
#include "table/ui_manager.h"

#include "core/seats.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "table/felt.h"
#include "table/score_board.h"
#include "table/table_input.h"

namespace koz {
namespace {

constexpr std::array kArrows{"BottomArrow", "RightArrow", "TopArrow", "LeftArrow"};
constexpr std::array kCorners{"RightUpCorner", "LeftUpCorner", "LeftDownCorner", "RightDownCorner"};
constexpr double kTrumpPanelDelay = 0.3;
constexpr int kLongestBoardName = 6;

}  // namespace

UIManager::UIManager(Object& object)
    : Component(object),
      ScoreBoard(Get("ScoreBoard")),
      hud_(Get("TableHud")),
      bid_panel_(Get("ButtonPanel")),
      trump_panel_(Get("TrumpButtonPanel")),
      king_panel_(Get("KingPanel")),
      exchange_button_(Get("ChoiceTreeButton")),
      winner_panel_(Get("WinnerPanel")) {
    for (const char* name : kArrows) arrows_.push_back(&Get(name));
    for (const Object* panel : {&trump_panel_, &king_panel_}) {
        // These panels already hold their buttons, which need only the click handler. Bid buttons
        // get theirs in AddBidButton.
        for (Object* button : panel->Buttons()) button->Add<ButtonClickEvent>();
    }
}

void UIManager::SetBackgroundColor() { koz::SetBackgroundColor(GetEngine()); }

void UIManager::IconCustomization() {
    for (const char* name : kCorners) {
        const QString stored = GetEngine().Settings().GetString(name);
        Object* icon = stored.isEmpty() ? nullptr : Find(stored);
        // A corner with nothing stored, an unknown name or an object without the drag tag is left
        // as it is.
        if (!icon || icon->Tag() != "MyDragItem") continue;
        // Swapping keeps one icon in each corner, whatever a damaged layout says.
        Object& corner = Get(name);
        // The occupants move to the icon's present parent before the icon moves in. In the other
        // order the loop would meet the icon itself, and its old parent would no longer be known.
        for (Object* occupant : corner.Children()) {
            occupant->SetParent(*icon->Parent());
            occupant->SetPosition({});
        }
        icon->SetParent(corner);
        icon->SetPosition({});
    }
}

void UIManager::ShowArrow(int position) {
    // Hiding them all first keeps at most one arrow in view.
    HiddenAllArrow();
    arrows_.at(position)->Show();
}

void UIManager::HiddenAllArrow() {
    for (Object* arrow : arrows_) arrow->Hide();
}

void UIManager::GenerateTrumpButton(const BidRange& range) {
    // Buttons are added from the highest bid down. A range of 5 to 8 with king_from at 8 adds 8 in
    // the high look, then 7, 6 and 5 in the plain one.
    for (int bid = range.highest; bid >= range.lowest; --bid)
        bid_buttons_[bid] =
            &AddBidButton(bid_panel_, bid, bid >= range.king_from ? BidLook::High : BidLook::Plain);
    // The pass button is not put in bid_buttons_, so ShowThinkButton never locks it.
    Object& pass = AddBidButton(bid_panel_, kPass, BidLook::Pass);
    // Where every seat bids, no tricks ("el almaz") is a bid too.
    if (range.lowest == 1) pass.Set("text", "E");
}

void UIManager::ShowThinkButton(int highest_so_far) {
    bid_panel_.Show();
    for (const auto& [bid, button] : bid_buttons_) {
        // With 6 as the highest bid, 5 and 6 are locked and 7 stays open. Nothing is unlocked
        // here, so ClearThinkButton must run before a new round of bidding.
        if (bid <= highest_so_far) button->SetInteractable(false);
    }
}

void UIManager::ClearThinkButton() {
    HideThinkButton();
    for (const auto& [bid, button] : bid_buttons_) button->SetInteractable(true);
}

void UIManager::ShowTrumpButtonPanel(bool all_passed) {
    hud_.Set("allPassed", all_passed);
    // Stopping the earlier routine restarts the delay and leaves only one pending.
    trump_delay_.Stop();
    trump_delay_ = StartRoutine(ShowTrumpPanelSoon());
}

Routine UIManager::ShowTrumpPanelSoon() {
    co_await Seconds(kTrumpPanelDelay);
    trump_panel_.Show();
}

void UIManager::HideTrumpButtonPanel() {
    // A routine still waiting would otherwise show the panel again just after it was hidden.
    trump_delay_.Stop();
    trump_panel_.Hide();
}

void UIManager::SetHideObj(int number) {
    // The avatar hidden before is shown first, because its pointer is about to be overwritten.
    ShowAllUserTab();
    hidden_avatar_ = &Get("UserSkin" + QString::number(number));
    hidden_avatar_->Hide();
}

void UIManager::ShowAllUserTab() {
    // The pointer is kept, so GetHideObj goes on returning this avatar after it is visible again.
    // Before the first SetHideObj it is null and nothing happens.
    if (hidden_avatar_) hidden_avatar_->Show();
}

void UIManager::ShowScoreTable(const ScoreRows& rows, const Players& players) {
    QStringList names;
    // Names are shortened here only; the overload that takes a list shows them as given.
    for (const MyUserStr& player : players) names << ScoreBoardName(player.Name, kLongestBoardName);
    ShowScoreTable(rows, names);
}

void UIManager::ShowScoreTable(const ScoreRows& rows, const QStringList& names) {
    ScaleUIFromBannerMode();
    ScoreBoard.Show();
    FillScoreBoard(ScoreBoard, rows, names);
}

void UIManager::ScaleUIFromBannerMode() {
    const std::optional<double> lift = banner_shift_.Take(GetEngine().Settings());
    // No value means that nothing is to be moved. MoveBy adds to the present position, so applying
    // the same lift twice would shift the controls twice.
    if (!lift) return;
    for (const char* name : {"Panel (1)", "Scroll Rect"}) ScoreBoard.Get(name).Set("lowerOffset", *lift);
    // Only online boards have the timer.
    for (const char* name : {"Close", "BoardTimerText"}) {
        if (Object* control = ScoreBoard.Find(name)) control->MoveBy({0, *lift});
    }
}

void UIManager::HideScoreBoard() {
    ScoreBoard.Hide();
    HideWinnerMenu();
}

void UIManager::ShowWinner(const QString& text, bool won) {
    winner_panel_.Get("WinnerText").SetText(text);
    winner_panel_.Set("won", won);
    winner_panel_.Show();
}

void UIManager::ShowWinnerLoseMenu() { ShowWinner("Kaybettiniz", false); }

void UIManager::ShowWinnerKingMenu() { ShowWinner("Tebrikler Çizdiniz", true); }

void UIManager::ShowWinnerMenu(int row, const QString& name, Variant variant) {
    const bool partners = variant == Variant::Partners;
    // Row 0 is the local player's. With partners, the partner's row wins as well and any other row
    // is a plain loss; in the other variants the winner is named instead.
    if (row == 0 || (partners && row == GetMyPartnerId(0))) {
        ShowWinner("Tebrikler Oyun Sizin", true);
    } else if (partners) {
        ShowWinnerLoseMenu();
    } else {
        // The name is joined into marked-up text, so Literal keeps its characters from being read
        // as tags.
        ShowWinner("Kazanan : " + Literal(name), false);
    }
}

}  // namespace koz
