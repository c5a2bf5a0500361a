/*
 * Lets the player move icons between slots by dragging. A long press makes DragHandeler turn on
 * the mode in ScreenClick, which sets the icons shaking. The icon under way is shared through
 * itemBeingDragged, and the Slot that receives it swaps it with its own; this has to happen before
 * EndDrag clears that pointer. A press on other UI ends the mode and stores which icon lies in
 * which slot.
 */
#include "table/corner_icons.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "table/my_tweener.h"

namespace koz {
namespace {

constexpr double kLongPress = 2;
constexpr double kChangeSeconds = 0.5;
constexpr double kLiftedScale = 1.3;
constexpr double kHighlight = 0.3;
constexpr std::array kIconButtons{"PropertiesButton1", "PropertiesButton", "ShowScoreTableButton",
                                  "ChatBoxButton"};

// Climbs through the parents, so a touch on a part inside an icon or a slot counts as well.
bool KeepsTheMode(const Object* touched) {
    for (; touched; touched = touched->Parent()) {
        if (QStringList{kDragAreaTag, kSlotTag, kIconTag}.contains(touched->Tag())) return true;
    }
    return false;
}

// Also the hidden ones, which a lookup by tag would miss.
std::vector<Object*> Icons(Engine& engine) {
    std::vector<Object*> icons;
    for (const Object* slot : engine.FindTagged(kSlotTag)) {
        if (Object* icon = slot->GetComponent<Slot>()->item()) icons.push_back(icon);
    }
    return icons;
}

}  // namespace

// The order matters: slots and icons keep a reference to the mode, and Icons asks each tagged slot
// for its Slot component, which must be there by then.
void AddCornerIcons(Object& camera, MyStatic& statics) {
    ScreenClick& mode = camera.Add<ScreenClick>(statics);
    for (Object* slot : camera.GetEngine().FindTagged(kSlotTag)) slot->Add<Slot>(mode);
    for (Object* icon : Icons(camera.GetEngine())) {
        icon->Add<MyShake>();
        icon->Add<DragHandeler>(mode);
    }
}

void MyShake::StartShake() {
    // The flag keeps a second call from starting another shake on top of the first.
    if (!std::exchange(isShaked, true)) MyTweener::StartShake(GetObject());
}

void MyShake::HideShake() {
    // This ends a running change of scale too, so Lift calls it before it starts to enlarge the
    // icon. The angle is reset because a shake can stop while tilted.
    GetObject().KillTweens();
    GetObject().SetAngle(0);
    isShaked = false;
}

ScreenClick::ScreenClick(Object& camera, MyStatic& statics) : Component(camera), statics_(statics) {
    Enabled = false;
}

bool ScreenClick::IsOn() const { return statics_.ShowCustomization; }

// Keeps the shared flag, Update, the buttons and the hint in step. The hint is created on the
// first call and only shown or hidden after that.
void ScreenClick::SetMode(bool on) {
    statics_.ShowCustomization = on;
    Enabled = on;
    for (const char* name : kIconButtons) {
        if (Object* button = GetEngine().FindAny(name)) button->ReactsToTaps = !on;
    }
    if (!hint_) hint_ = &GetEngine().Instantiate("menu/CustomizeHint.qml", &Get("TableHud"));
    hint_->SetActive(on);
}

void ScreenClick::Loosen(Object& held_icon) {
    for (Object* icon : Icons(GetEngine())) {
        icon->GetComponent<MyShake>()->StartShake();
        MyTweener::xFadeImage(*icon->Parent(), kHighlight, kChangeSeconds);
    }
    // Comes after the loop, because Lift stops the shake that the loop has just given this icon.
    held_icon.GetComponent<DragHandeler>()->Lift();
}

void ScreenClick::ShowCustomization(Object& held_icon) {
    SetMode(true);
    Loosen(held_icon);
}

void ScreenClick::HideCustomization() {
    // With the mode off first, a finger that is lifted later finds nothing to do in Settle and
    // does not start the shake again.
    SetMode(false);
    for (Object* icon : Icons(GetEngine())) {
        icon->GetComponent<DragHandeler>()->IsDragged = false;
        icon->GetComponent<MyShake>()->HideShake();
        icon->SetScale(1);  // It may have been stopped while shrinking.
        // The slot's name is the key and the icon's name the value.
        GetEngine().Settings().SetString(icon->Parent()->Name(), icon->Name());
        MyTweener::xFadeImage(*icon->Parent(), 0, kChangeSeconds);
    }
}

void ScreenClick::MyCustomizationButtonHold(Object& slot) {
    // Follow ignores an icon without this flag; now any of them can be dragged.
    for (Object* icon : Icons(GetEngine())) icon->GetComponent<DragHandeler>()->IsDragged = true;
    if (Object* icon = slot.GetComponent<Slot>()->item()) Loosen(*icon);
}

void ScreenClick::MyCustomizationButtonUp(Object& slot) {
    Object* icon = slot.GetComponent<Slot>()->item();
    if (!icon) return;
    MyTweener::xScale(*icon, 1, kChangeSeconds);
    MyTweener::StartShake(*icon);
}

void ScreenClick::Update() {
    const Input& input = GetEngine().GetInput();
    // A press that hits no UI at all leaves the mode on.
    if (input.Pressed() && input.PressedUi() && !KeepsTheMode(input.PressedUi())) HideCustomization();
}

// The flag outlives the scene, and the next table must not start with it set.
void ScreenClick::OnDestroy() { statics_.ShowCustomization = false; }

DragHandeler::DragHandeler(Object& icon, ScreenClick& mode) : Component(icon), mode_(mode) {
    PointerEvents& pointer = icon.Pointer();
    pointer.Down.Listen(this, [this](QPointF) {
        if (mode_.IsOn()) return Lift();
        StartRoutine(LongPress());
    });
    // Lifting the finger within the two seconds cancels the long press, so a short tap does not
    // turn the mode on.
    pointer.Up.Listen(this, [this](QPointF) {
        StopAllRoutines();
        Settle();
    });
    pointer.Drag.Listen(this, [this](QPointF screen_point) { Follow(screen_point); });
    pointer.DragEnd.Listen(this, [this](QPointF) { EndDrag(); });
    // An icon covers its slot.
    pointer.Drop.Listen(this, [&icon](QPointF) { icon.Parent()->GetComponent<Slot>()->Drop(); });
}

Routine DragHandeler::LongPress() {
    co_await Seconds(kLongPress);
    // Leads back to Lift on this same icon, so the press that turned on the mode can go straight
    // on as a drag.
    mode_.ShowCustomization(GetObject());
}

void DragHandeler::Lift() {
    IsDragged = true;
    // An icon is drawn with its slot, and on its way it must pass over the rest of the HUD.
    for (Object* icon : Icons(GetEngine())) icon->Parent()->Set("z", icon == &GetObject() ? 1 : 0);
    GetComponent<MyShake>()->HideShake();
    MyTweener::xScale(GetObject(), kLiftedScale, kChangeSeconds);
}

void DragHandeler::Settle() {
    if (!mode_.IsOn()) return;
    MyTweener::xScale(GetObject(), 1, kChangeSeconds);
    GetComponent<MyShake>()->StartShake();
}

// The drag begins here, because the finger may have moved before the long press was over.
void DragHandeler::Follow(QPointF screen_point) {
    if (!IsDragged) return;
    Object& icon = GetObject();
    mode_.itemBeingDragged = &icon;
    // Otherwise the icon under the finger would catch the pointer itself, and the slot or icon
    // below would not get the drop.
    icon.BlocksPointer = false;
    icon.SetWorldPosition(GetEngine().GetScreen().ToWorld(screen_point));
}

// Into the middle of its slot, be that a new one or the old.
void DragHandeler::EndDrag() {
    IsDragged = false;
    mode_.itemBeingDragged.clear();
    GetObject().BlocksPointer = true;
    // The position is relative to the parent, which Drop has already changed if the icon found a
    // new slot.
    GetObject().SetPosition({});
}

Slot::Slot(Object& slot, ScreenClick& mode) : Component(slot), mode_(mode) {
    slot.Pointer().Drop.Listen(this, [this](QPointF) { Drop(); });
}

Object* Slot::item() const {
    const std::vector<Object*> children = GetObject().Children();
    return children.empty() ? nullptr : children.front();
}

void Slot::Drop() {
    Object* dragged = mode_.itemBeingDragged;
    if (!dragged) return;
    if (Object* resident = item()) {
        // The resident must move first, while the dragged icon's parent is still its old slot.
        // With A from slot 1 dropped on B in slot 2, B goes to the middle of slot 1 and then A
        // joins slot 2, to be centred by EndDrag.
        resident->SetParent(*dragged->Parent());
        resident->SetPosition({});
    }
    dragged->SetParent(GetObject());
}

}  // namespace koz
