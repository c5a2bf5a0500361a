/*
 * Fits objects to the screen by three independent means: a sprite is scaled to the camera's view,
 * a canvas gets a "match" value chosen by aspect ratio, and a panel shrinks with the view's width.
 * An object that does not qualify is left as it is.
 */
#include "table/screen_fit.h"

#include "engine/engine.h"

namespace koz {
namespace {

constexpr double kIphoneXStretch = 0.03;
constexpr double kNarrowEdge = 2.6 + 1e-9;  // World x of the screen's right edge, rounding allowed for.
constexpr double kNarrowCornerInset = 17;
constexpr double kFullPanelEdge = 2.9;
constexpr double kTallRatio = 2.06;
constexpr double kTallerRatio = 2.1;

}  // namespace

void FullScreen::ResizeSpriteToScreen(bool is_iphone_x) {
    const std::optional<WorldSprite>& sprite = GetObject().GetWorldSprite();
    if (!sprite) return;
    const QPointF view = 2 * GetEngine().GetScreen().TopRight();
    if (view.x() / 2 <= kNarrowEdge) PullCornersIn();
    // Width and height scale separately, so the sprite's proportions may change. A view 6 wide
    // over a sprite 4 wide gives 1.5, or 1.53 with the extra stretch, which applies to the width
    // alone.
    GetObject().SetScale(view.x() / sprite->size.width() + (is_iphone_x ? kIphoneXStretch : 0),
                         view.y() / sprite->size.height());
}

// Only tables have the corners.
void FullScreen::PullCornersIn() {
    Object* left = Find("LeftUpCorner");
    Object* right = Find("RightUpCorner");
    if (!left || !right) return;
    left->SetPosition({kNarrowCornerInset, left->Position().y()});
    right->SetPosition({-kNarrowCornerInset, right->Position().y()});
}

void ScaleIphoneStyle::Awake() {
    const Screen& screen = GetEngine().GetScreen();
    const double ratio = double(screen.height) / screen.width;
    // Below kTallRatio the canvas keeps its own value. A screen of 1000 by 2080 has the ratio 2.08
    // and takes tall_match_; 1000 by 2200 has 2.2 and takes taller_match_.
    if (ratio >= kTallRatio) GetObject().Set("match", ratio < kTallerRatio ? tall_match_ : taller_match_);
}

void UserInfoResizer::Start() {
    if (GetObject().InWorld()) return;
    // The cap at 1 means that the panel is never enlarged: a right edge at 2.32 gives 0.8, one at
    // 3.5 gives 1.
    GetObject().SetScale(std::min(GetEngine().GetScreen().TopRight().x() / kFullPanelEdge, 1.0));
}

}  // namespace koz
