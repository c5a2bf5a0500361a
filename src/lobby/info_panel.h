#pragma once

namespace koz {

class MainMenuOnline;
class Object;

// What leads out of the game: the information panel with its pages and other games, and the rating dialog.
class InfoPanel {
public:
    InfoPanel(MainMenuOnline& menu, Object& root);

    void ShowInfoMenu();
    void HideInfoMenu();

private:
    void RateButton();
    void FcbButton();
    void PrivacyPolicyUrl();
    void GoToDavlo();
    void GoToFenrik();

    void GoRateWithDialog();
    void NewerRateWithDialog();
    void HideRateWithDialog();

    MainMenuOnline& menu_;
    Object& panel_;
    Object& rate_box_;
};

}  // namespace koz
