#pragma once

namespace koz {

class MainMenuOnline;
class Object;

// What leads out of the game: the information panel with its pages and other games, and the rating dialog.
class InfoPanel {
public:
    InfoPanel(MainMenuOnline& menu, Object& root);

    void HideInfoMenu();

private:
    void BindLinks();
    void BindRating(Object& dialog);

    MainMenuOnline& menu_;
    Object& panel_;
};

}  // namespace koz
