#pragma once

#include "core/variant.h"

namespace koz {

class MainMenuOnline;
class Object;

// The form that opens a custom room. It remembers the last room's award and chat setting.
class CreateRoomForm {
public:
    CreateRoomForm(MainMenuOnline& menu, Object& root);

    void ShowCreateRoomView(Variant variant);
    void HideCreateRoomView();
    bool IsShown() const;
    // Its two buttons do not work while the room is being created.
    void SetLocked(bool locked);

private:
    Variant ChosenVariant() const;
    void OnInputValueChange();
    void CreateCustomRoomProccess();

    MainMenuOnline& menu_;
    Object& panel_;
    Object& award_;
    Object& game_type_;
    Object& trump_;
    Object& chat_;
    Object& create_;
    Object& close_;
};

}  // namespace koz
