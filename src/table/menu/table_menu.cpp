/*
 * Runs the pause menu, the info view and the trick history of an offline table on top of MainMenu.
 * Opening one of them switches the table's MouseClick component off, and ContinueGame or
 * HideHistoryMenu switches it on again. The history view is loaded at its first opening, and its
 * rows are rebuilt each time it is shown.
 */
#include "table/menu/table_menu.h"

#include "engine/engine.h"
#include "table/game_init.h"
#include "table/menu/trick_history.h"
#include "table/options.h"
#include "table/scene_names.h"
#include "table/table_input.h"
#include "table/text_manager.h"

namespace koz {

TableMenu::TableMenu(Object& camera)
    : MainMenu(camera, "menu/TableMenu.qml"),
      table_(*GetComponent<GameInit>()),
      history_(Get("HistoryMenu")) {
    Bind("PropertiesButton", [this] { ShowMenu(); });
    Bind("PropertiesButton1", [this] { ShowHistoryMenu(); });
    Bind("ContinueButton", [this] { ContinueGame(); });
    Bind("NewGameButton", [this] { NewGame(); });
    Bind("MainButton", [this] { ShowPromtMenu(scene::Main); });
}

void TableMenu::Start() {
    if (option::IsInfoShowA.Get(GetEngine().Settings()) == 0) ShowInfoInGame();
}

void TableMenu::ShowInfoInGame() {
    SetTableInput(false);
    ShowInfoMenu();
}

void TableMenu::SetTableInput(bool enabled) { GetComponent<MouseClick>()->Enabled = enabled; }

void TableMenu::ShowMenu() {
    // Must come first, because HideHistoryMenu ends by turning table input on; after
    // SetTableInput(false) it would leave the table playable behind the menu.
    HideHistoryMenu();
    SetTableInput(false);
    MainMenu::ShowMenu();
}

void TableMenu::ContinueGame() {
    Root().Hide();
    SetTableInput(true);
}

void TableMenu::NewGame() {
    table_.StartNewGame();
    ContinueGame();
}

// There is something to lose only once a hand has been scored.
void TableMenu::GoTo(const QString& scene) {
    if (table_.GetMyCardMeMory().MyScoreTable.front().Value.empty()) return MainMenu::GoTo(scene);
    ShowPromtMenu(scene);
}

void TableMenu::Back() {
    if (!Root().IsActive()) return ShowMenu();
    if (ShowsInfoMenu()) return HideInfoMenu();
    ShowPromtMenu(scene::Main);
}

void TableMenu::OptionsSaved() {
    table_.SetRules();
    table_.SetCustomOption();
}

void TableMenu::ShowHistoryMenu() {
    const int seats = InfoOf(table_.GetGameType()).seats;
    // The close button is bound only when LoadOnce returns true, so reopening the view does not
    // bind it again.
    if (LoadOnce(history_, "menu/History.qml", {{"seats", seats}}))
        Bind("CloseHistory", [this] { HideHistoryMenu(); });
    SetTableInput(false);
    history_.Show();
    FillTrickHistory(history_, {table_.GetMyCardMeMory(), seats, table_.GetIsBegin(),
                                GetComponent<TextManager>()->GetTrumpSprite(), table_.GetAllCardImage()});
}

void TableMenu::HideHistoryMenu() {
    // ShowMenu calls this even when the history was never opened, so the row container may not
    // exist yet.
    if (Object* rows = history_.Find("ContentHistory")) rows->DestroyChildren();
    history_.Hide();
    SetTableInput(true);
}

}  // namespace koz
