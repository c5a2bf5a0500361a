#pragma once

#include "core/records.h"
#include "engine/component.h"
#include "table/banner_shift.h"
#include "table/bid_range.h"

namespace koz {

// The panels of a table, offline or online: bids, King, trump, exchange, arrows, score board and winner.
class UIManager : public Component {
public:
    explicit UIManager(Object& object);

    void SetBackgroundColor();
    // Puts the corner icons where the player left them.
    void IconCustomization();

    // `position` counts from 0 at the bottom.
    void ShowArrow(int position);
    void HiddenAllArrow();
    // Lights up the seat whose card the player is to tap, or none for `kNoSeat`.
    void MarkAwaitedSeat(int position) { hud_.Set("awaited", position); }

    void GenerateTrumpButton(const BidRange& range);
    // Bids up to `highest_so_far` cannot be tapped.
    void ShowThinkButton(int highest_so_far);
    void HideThinkButton() { bid_panel_.Hide(); }
    void ClearThinkButton();

    // After a moment, so that the finger that has just bid does not name a trump. With `all_passed` it
    // says why a player who passed is asked.
    void ShowTrumpButtonPanel(bool all_passed = false);
    void HideTrumpButtonPanel();
    void ShowKingPanel() { king_panel_.Show(); }
    void HideKingPanel() { king_panel_.Hide(); }

    void ChoiceTreeShow() { exchange_button_.Show(); }
    void ChoiceTreeHide() { exchange_button_.Hide(); }
    void ChoiceTreeEnable() { exchange_button_.SetInteractable(true); }
    void ChoiceTreeDisable() { exchange_button_.SetInteractable(false); }

    // Hides the avatar of the position, counted from 1, whose hand lies open.
    void SetHideObj(int number);
    void ShowAllUserTab();
    Object* GetHideObj() const { return hidden_avatar_; }

    void ShowScoreTable(const ScoreRows& rows, const Players& players);
    // With the names as they are to be shown.
    void ShowScoreTable(const ScoreRows& rows, const QStringList& names);
    // The winner panel goes with it.
    void HideScoreBoard();

    void ShowWinnerLoseMenu();
    void ShowWinnerKingMenu();
    void ShowWinnerMenu(int row, const QString& name, Variant variant);
    void HideWinnerMenu() { winner_panel_.Hide(); }

    Object& ScoreBoard;

private:
    Routine ShowTrumpPanelSoon();
    void ScaleUIFromBannerMode();
    void ShowWinner(const QString& text, bool won);

    Object& hud_;
    Object& bid_panel_;
    Object& trump_panel_;
    Object& king_panel_;
    Object& exchange_button_;
    Object& winner_panel_;
    std::vector<Object*> arrows_;
    std::map<int, Object*> bid_buttons_;
    RoutineHandle trump_delay_;
    Object* hidden_avatar_ = nullptr;
    BannerShift banner_shift_ = BannerShift::ForScoreBoard();
};

}  // namespace koz
