#pragma once

#include "table/menu/main_menu.h"

namespace koz {

class GameInit;

// The menu at an offline table, with the trick history. Add it after the table's facade.
class TableMenu : public MainMenu {
public:
    explicit TableMenu(Object& camera);

private:
    void Start() override;
    void ShowMenu() override;
    void GoTo(const QString& scene) override;
    void Back() override;
    void LeaveInfoMenu() override { ContinueGame(); }
    void OptionsSaved() override;

    void SetTableInput(bool enabled);
    void ShowInfoInGame();
    void ContinueGame();
    void NewGame();
    void ShowHistoryMenu();
    void HideHistoryMenu();

    GameInit& table_;
    Object& history_;
};

}  // namespace koz
