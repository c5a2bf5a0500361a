#pragma once

#include <QString>

namespace koz {

// What the session needs of the menu of an online scene. What the scene has no panel for does nothing.
class SessionMenu {
public:
    virtual ~SessionMenu() = default;

    virtual bool GetLoginMenuIsActive() const = 0;
    virtual void ShowLoginMenu() = 0;
    virtual void HideLoginMenu() = 0;
    virtual void EnableLoginButton() = 0;
    virtual void ShowChoiceGameType() = 0;
    virtual void HideChoiceGameType() = 0;
    virtual void EnableAllButton() = 0;
    virtual void DisableIhaleButton() = 0;
    virtual void SetAllButtonGame(bool interactable) = 0;
    // Writes the greeting. The name is as typed.
    virtual void Greet(const QString& nickname) = 0;

    virtual void ShowRoomList() = 0;
    virtual bool IsRoomListShown() const = 0;
    // After a failed join: shows the list's rows again and unlocks its close and refresh buttons.
    virtual void UnlockRoomList() = 0;
    // After a failed creation: unlocks the form's create and close buttons.
    virtual void UnlockCreateForm() = 0;
    // Hides the room list and the create form at once.
    virtual void HideRoomPanels() = 0;

    virtual void HideFriendList() = 0;
    virtual void ShowReconnectDialog(int elapsed_seconds, int limit_seconds) = 0;
    virtual void HideReconnectText() = 0;
};

// The room of an accepted invitation, kept by a component that outlives the scenes.
class PendingInvitation {
public:
    virtual ~PendingInvitation() = default;

    QString InviteRoomName;  // Empty for none. A failed join and a started table clear it.
};

}  // namespace koz
