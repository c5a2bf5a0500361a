/*
 * Turns touches into calls on GameInit. Card taps and swipes are read from the input in Update,
 * while buttons act through a click handler that goes by the button's name. The names that
 * AddBidButton gives are the ones that ButtonClickEvent parses, so the two must change together.
 * The swipe also depends on the MouseClick beside it: disabling that component stops both.
 */
#include "table/table_input.h"

#include <QtMath>

#include "engine/engine.h"
#include "table/bid_range.h"
#include "table/game_init.h"

namespace koz {
namespace {

constexpr auto kPassName = "Pas";
constexpr double kMinSwipeSpeed = 2000;  // Pixels a second.
constexpr double kMinSwipeLength = 50;
constexpr double kMaxSwipeSlope = 30;  // Degrees.

}  // namespace

void MouseClick::Update() {
    Engine& engine = GetEngine();
    const Input& input = engine.GetInput();
    if (!input.Pressed() || input.PressedUi()) return;
    const std::vector<Object*> hits = engine.CollidersAt(engine.GetScreen().ToWorld(input.Position()));
    GameInit& facade = *GetComponent<GameInit>();
    // A tap made while GetIsClicked is true is dropped, not kept for later.
    if (!hits.empty() && !facade.GetIsClicked()) facade.SelectCard(*hits.front());
}

void SwipeDetector::Update() {
    const Input& input = GetEngine().GetInput();
    // The start is noted even when the table is not in use, because that is judged only at the
    // release.
    if (input.Pressed()) {
        start_position_ = input.Position();
        start_time_ = GetEngine().Time();
    }
    // Sliding a control of the menu, or moving a corner icon, must not throw the hand away.
    const bool table_in_use =
        GetComponent<MouseClick>()->Enabled && !GetComponent<GameContext>()->Statics.ShowCustomization;
    if (!input.Released() || !table_in_use) return;
    const QPointF swipe = input.Position() - start_position_;
    const double length = std::hypot(swipe.x(), swipe.y());
    // The absolute values fold every direction into 0 to 90 degrees, so left and right count
    // alike. A swipe of (-300, 100) has a slope of about 18 degrees and passes.
    const double slope = qRadiansToDegrees(std::atan2(std::abs(swipe.y()), std::abs(swipe.x())));
    // Comparing products avoids a division by zero when press and release carry the same time. A
    // swipe of 300 pixels must take less than 0.15 seconds.
    const bool fast = length > kMinSwipeSpeed * (GetEngine().Time() - start_time_);
    if (fast && length > kMinSwipeLength && slope < kMaxSwipeSlope) GetComponent<GameInit>()->StartNewGame();
}

ButtonClickEvent::ButtonClickEvent(Object& button) : Component(button) {
    button.OnClick(this, [this] { OnClick(); });
}

void ButtonClickEvent::OnClick() {
    auto* facade = GetEngine().FindComponent<GameInit>();
    // With no GameInit to be found, the click does nothing.
    if (!facade) return;
    const QString name = GetObject().Name();
    // The fixed words are compared first, then "T3" is read as trump suit 3, and what is left must
    // be "Pas" or a number.
    if (name == "King") {
        facade->SetKing();
    } else if (name == "Normal") {
        facade->SetNormalPlay();
    } else if (name.startsWith('T')) {
        facade->SetUserTrumpType(name.mid(1).toInt());
    } else {
        facade->SetUserThink(name == kPassName ? kPass : name.toInt());
    }
}

Object& AddBidButton(Object& panel, int bid, BidLook look) {
    // The name serves both as the label and as the answer, so a button whose text is changed later
    // still gives the same bid.
    const QString name = bid == kPass ? kPassName : QString::number(bid);
    Object& button = panel.GetEngine().Instantiate("table/BidButton.qml", &panel,
                                                   {{"objectName", name},
                                                    {"text", name},
                                                    {"high", look == BidLook::High},
                                                    {"pass", look == BidLook::Pass}});
    button.Add<ButtonClickEvent>();
    return button;
}

void ChoiceButton::Awake() {
    Object& panel = Get("ButtonPanel");
    for (int bid = 1; bid <= kSuitSize; ++bid) AddBidButton(panel, bid, BidLook::Plain);
    AddBidButton(panel, kPass, BidLook::Pass);
    // The panel is filled at the start but stays hidden until something shows it.
    panel.Hide();
}

}  // namespace koz
