#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <deque>
#include <vector>

namespace koz {

class Object;
class Stage;

// The pointer (first mouse button or first touch) and the keys, as they stand in the current frame.
// Positions are screen points. Controls get their events from Qt as usual.
class Input : public QObject {
public:
    explicit Input(Stage& stage);

    bool Pressed() const { return phase_ == Phase::Press; }
    bool Released() const { return phase_ == Phase::Release; }
    bool Held() const { return held_; }
    QPointF Position() const { return position_; }
    // The frontmost UI object that was under the pointer when it last went down, or null.
    Object* PressedUi() const { return pressed_ui_; }

    // Keys typed into a text field are not reported, apart from Escape and a phone's back button.
    bool KeyDown(Qt::Key key) const;
    bool BackPressed() const;

    // Takes in what happened since the last frame and sends objects their `PointerEvents`.
    void BeginFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Move, Press, Release };
    struct Change {
        Phase phase;
        QPointF position;
        QPointer<Object> ui;
    };

    void RecordPointer(Phase phase, QPointF window_point);
    void RecordKey(int key);
    void Apply(const Change& change);
    void Move(QPointF position);
    Object* ListenerOf(Object* hit) const;

    Stage& stage_;
    std::deque<Change> changes_;
    std::vector<int> next_keys_;
    std::vector<int> keys_;

    Phase phase_ = Phase::Move;
    bool held_ = false;
    bool dragging_ = false;
    QPointF position_;
    QPointF press_position_;
    QPointer<Object> pressed_ui_;
    QPointer<Object> listener_;
};

}  // namespace koz
