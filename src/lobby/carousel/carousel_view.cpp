/*
 * Places the row so that the current page sits in the middle, and scales the pages to match.
 * Arrows and swipes come in through MoveByArrow, a finished drag through GoToPageX or
 * AdoptCurrentPage. The row is moved either by a tween or by the scroller, and each start of one
 * puts the other out of action. Scale likewise has two sources: Update derives it from the row's
 * position, or GoToPageX tweens it.
 */
#include "lobby/carousel/carousel_view.h"

#include <cmath>

#include "engine/engine.h"
#include "online_table/game_controller_online.h"

namespace koz {
namespace {

constexpr int kDefaultPage = 2;
constexpr int kMostPages = 5;
constexpr double kMoveSeconds = 0.5;
constexpr auto kEase = QEasingCurve::OutCubic;
constexpr double kFullScale = 1;
constexpr double kScaleFactor = 0.2;  // How much smaller a neighbour is.

// Children beyond the fifth are hidden and left out, so PageCount does not see them.
std::vector<Object*> ShownPages(const Object& row) {
    std::vector<Object*> pages = row.Children();
    for (; pages.size() > kMostPages; pages.pop_back()) pages.back()->Hide();
    return pages;
}

double RestingScale(bool current) { return current ? kFullScale : kFullScale - kScaleFactor; }

}  // namespace

// Members initialise in the order the class declares them: PageX needs pages_, first_x_ and pitch_
// before scroller_ can be given its ends. The last page has the smallest x and so is the minimum.
// The row must hold at least one page.
MyCaruselView::MyCaruselView(Object& object)
    : Component(object),
      row_(Get("Contenter")),
      left_(Get("ButtonLeft")),
      right_(Get("ButtonRight")),
      pages_(ShownPages(row_)),
      first_x_(row_.Position().x()),
      pitch_(pages_.front()->Size().width() + row_.Read("spacing").toInt()),
      scroller_(row_, PageX(PageCount()), PageX(1)) {
    left_.OnClick(this, [this] { LeftArrowPressed(); });
    right_.OnClick(this, [this] { RightArrowPressed(); });
}

void MyCaruselView::Start() {
    // The stored page may lie outside the present row, so it is clamped to an existing one.
    startpoint = std::clamp(GetEngine().Settings().GetInt(kCarouselPageKey, kDefaultPage), 1, PageCount());
    GoToStartPoint();
}

void MyCaruselView::GoToStartPoint() {
    row_.SetPosition({PageX(startpoint), row_.Position().y()});
    CheckArrowOnnOff();
    ResizedAllItem();
}

void MyCaruselView::ResizedAllItem() {
    for (int page = 1; page <= PageCount(); ++page)
        pages_[page - 1]->SetScale(RestingScale(page == startpoint));
}

void MyCaruselView::StopAllMove() {
    row_.KillTweens();
    for (Object* page : pages_) page->KillTweens();
}

void MyCaruselView::Update() {
    scroller_.Step(GetEngine().DeltaTime());
    if (!live_scaling_) return;
    for (int page = 1; page <= PageCount(); ++page) {
        // With a pitch of 400 and the row 100 away from a page's place, that page gets 1 - 0.2 *
        // 0.25 = 0.95. From one pitch away onwards it stays at 0.8.
        const double distance = std::trunc(std::abs(PageX(page) - row_.Position().x()));
        pages_[page - 1]->SetScale(kFullScale - kScaleFactor * std::min(1.0, distance / pitch_));
    }
}

// The row moves left to show later pages: from 0 with a pitch of 400, page 3 is at -800.
double MyCaruselView::PageX(int page) const { return first_x_ - pitch_ * (page - 1); }

// Clamped because the row may be stretched beyond an end. With a pitch of 400 and first_x_ 0, a
// row at -500 gives 1.25 and so index 1.
int MyCaruselView::GetCurrentPage() const {
    const double index = std::nearbyint((first_x_ - row_.Position().x()) / pitch_);  // Halves go to the even.
    return std::clamp(static_cast<int>(index), 0, PageCount() - 1);
}

// Steps from the target page, not from where the row is, so a second press during a move goes one
// page further.
void MyCaruselView::MoveByArrow(int direction) {
    const int page = startpoint + direction;
    // A swipe towards a missing page has switched the arrows off too.
    if (page < 1 || page > PageCount()) return CheckArrowOnnOff();
    live_scaling_ = true;
    startpoint = page;
    MoveRow();
}

void MyCaruselView::GoToPageX(int index) {
    // Left on, live scaling would overwrite the tweened scales in every Update.
    live_scaling_ = false;
    startpoint = index + 1;
    MoveRow();
    // Started after MoveRow, whose StopAllMove would kill these tweens.
    for (int page = 1; page <= PageCount(); ++page)
        pages_[page - 1]->ScaleTo(RestingScale(page == startpoint), kMoveSeconds).Ease(kEase);
}

void MyCaruselView::MoveRow() {
    scroller_.Velocity = 0;
    // Keeps the scroller from pulling at the row during the tween. A drag that interrupts the
    // tween enables it again in its own BeginDrag.
    scroller_.Enabled = false;
    StopAllMove();
    row_.MoveXTo(PageX(startpoint), kMoveSeconds).Ease(kEase).OnComplete(this, [this] {
        scroller_.Enabled = true;
    });
    CheckArrowOnnOff();
}

void MyCaruselView::BeginDrag() {
    // Tweens stop before the scroller notes the row's position as the start of the drag.
    StopAllMove();
    live_scaling_ = true;
    ArrowOFF();
    scroller_.BeginDrag();
}

// Also brings back the arrows that BeginDrag switched off.
void MyCaruselView::AdoptCurrentPage() {
    startpoint = GetCurrentPage() + 1;
    CheckArrowOnnOff();
}

void MyCaruselView::CheckArrowOnnOff() {
    left_.SetInteractable(startpoint > 1);
    right_.SetInteractable(startpoint < PageCount());
}

void MyCaruselView::ArrowOFF() {
    left_.SetInteractable(false);
    right_.SetInteractable(false);
}

}  // namespace koz
