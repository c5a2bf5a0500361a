#pragma once

#include <vector>

#include "engine/component.h"
#include "lobby/carousel/row_scroller.h"

namespace koz {

// The lobby's row of pages, "Contenter": one centred at full size, its neighbours smaller. It opens on the
// page of the variant last played. Pages count from 1, and their indexes from 0.
class MyCaruselView : public Component {
public:
    explicit MyCaruselView(Object& object);

    void LeftArrowPressed() { MoveByArrow(-1); }
    void RightArrowPressed() { MoveByArrow(1); }
    void GoToPageX(int index);
    // The index of the page nearest the middle.
    int GetCurrentPage() const;
    // Whether the row lies between its first page and its last.
    bool CheckIsDraggedElastic() const { return scroller_.IsInRange(); }

    // The row is in the finger's hands, and the arrows wait.
    void BeginDrag();
    // Takes the nearest page as the current one without moving the row.
    void AdoptCurrentPage();
    RowScroller& Scroller() { return scroller_; }

    int startpoint = 0;     // The current page.
    bool HasSwipe = false;  // A swipe has been recognised since the last press.

private:
    void Start() override;
    void Update() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    double PageX(int page) const;
    void GoToStartPoint();
    void ResizedAllItem();
    void StopAllMove();
    void MoveByArrow(int direction);
    void MoveRow();
    void CheckArrowOnnOff();
    void ArrowOFF();

    Object& row_;
    Object& left_;
    Object& right_;
    const std::vector<Object*> pages_;
    const double first_x_;
    const double pitch_;  // From one page to the next.
    RowScroller scroller_;
    bool live_scaling_ = false;
};

}  // namespace koz
