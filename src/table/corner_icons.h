#pragma once

#include "engine/component.h"

// A long press on one of the table's corner icons lets the player drag them all to other corners.
namespace koz {

struct MyStatic;

inline constexpr auto kIconTag = "MyDragItem";
inline constexpr auto kSlotTag = "MySlot";
inline constexpr auto kDragAreaTag = "MyDragSquare";

// Makes the scene's tagged icons movable between its tagged slots. Call it once the HUD exists.
void AddCornerIcons(Object& camera, MyStatic& statics);

// An icon's wobble.
class MyShake : public Component {
public:
    using Component::Component;

    void StartShake();
    void HideShake();

    bool isShaked = false;
};

// The mode in which icons can be moved. While it is on, touching any other control ends it.
class ScreenClick : public Component {
public:
    ScreenClick(Object& camera, MyStatic& statics);

    bool IsOn() const;
    void ShowCustomization(Object& held_icon);
    // Stores which icon is in which slot.
    void HideCustomization();

    // For a button that frees the icons while it is held, without the mode.
    void MyCustomizationButtonHold(Object& slot);
    void MyCustomizationButtonUp(Object& slot);

    QPointer<Object> itemBeingDragged;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetMode(bool on);
    void Loosen(Object& held_icon);

    MyStatic& statics_;
    Object* hint_ = nullptr;
};

// An icon's long press and drag.
class DragHandeler : public Component {
public:
    DragHandeler(Object& icon, ScreenClick& mode);

    // Stops wobbling, grows and may be dragged.
    void Lift();

    bool IsDragged = false;  // It may be dragged now.

private:
    Routine LongPress();
    void Settle();
    void Follow(QPointF screen_point);
    void EndDrag();

    ScreenClick& mode_;
};

// A place for one icon. Dropping another on it swaps the two.
class Slot : public Component {
public:
    Slot(Object& slot, ScreenClick& mode);

    Object* item() const;
    void Drop();

private:
    ScreenClick& mode_;
};

}  // namespace koz
