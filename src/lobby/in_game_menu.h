#pragma once

namespace koz {

class MainMenuOnline;
class Object;

// What the menu shows over an online table: the menu itself, and the dialog of a lost connection.
class InGameMenu {
public:
    explicit InGameMenu(MainMenuOnline& menu);
    // Once the table has its corner icons.
    void Start();

    void ShowMenu();
    void ContinueGame();

    void ShowReconnectDialog(int seconds_left);
    void HideReconnectText();

private:
    void MyReConnect();
    void ForceReturnMainMenu();

    MainMenuOnline& menu_;
    Object& root_;
    Object& panel_;
    Object& reconnect_;
};

}  // namespace koz
