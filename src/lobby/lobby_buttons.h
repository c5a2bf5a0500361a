#pragma once

namespace koz {

class MainMenuOnline;
class Object;

// The middle of the lobby: the login buttons, or once signed in the variants' buttons on the carousel.
class LobbyButtons {
public:
    LobbyButtons(MainMenuOnline& menu, Object& root);

    bool GetLoginMenuIsActive() const;
    void SetLoginMenuShown(bool shown);
    void SetLoginButtons(bool interactable);

    // Its buttons work only while the room service is ready.
    void ShowChoiceGameType();
    void HideChoiceGameType();
    void SetAllButtonGame(bool interactable);

    // Whichever of the two fits the connection.
    void ShowForConnection();

private:
    void BindPages();

    MainMenuOnline& menu_;
    Object& login_;
    Object& google_;
    Object& game_types_;
    Object& pages_;
};

}  // namespace koz
