#pragma once

namespace koz {

class MainMenuOnline;
class Object;

// The lobby's options: the table's preferences, and which account actions are on offer.
class OptionsPanel {
public:
    OptionsPanel(MainMenuOnline& menu, Object& root);

    void ShowOptionMenu();
    // Without storing.
    void HideOptionMenu();

private:
    void SaveOptionMenu();

    MainMenuOnline& menu_;
    Object& panel_;
};

}  // namespace koz
