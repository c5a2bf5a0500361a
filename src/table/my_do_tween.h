#pragma once

#include <array>
#include <optional>

#include "core/seats.h"
#include "engine/component.h"

namespace koz {

class CardProperties;
struct MyStatic;

using CardObjects = std::vector<QPointer<Object>>;

// The scale of hands that lie beside an open one, and of the cards played from them.
inline constexpr double kSmallCardScale = 0.74;

// The motions of one card. `player` is a screen position counted from 0, `winner` one counted from 1.
class MyDoTween : public Component {
public:
    MyDoTween(Object& card, CardProperties& properties, MyStatic& statics);

    // Throws the card to its spot as the next of the trick.
    Tween MyTweenStart(bool shrink, int player);
    // `is_temp`: `MyTweenStartTemp` has thrown it already, so it only counts and nothing starts.
    std::optional<Tween> MyTweenStartOnline(double scale, int player, bool is_temp);
    // Throws it before the room has confirmed the move, without counting it.
    Tween MyTweenStartTemp(double scale, int player);

    // Throws the card that completes `trick`, then collects the trick to the winner's side.
    Tween MySetWin(const CardObjects& trick, int winner, bool shrink, int player);
    Tween MySetWinOnline(const CardObjects& trick, int winner, double scale, int player, bool is_temp);

    // After a pause, flies the cards of the exchange off to the winner's side.
    Tween MyTweenCustomStart(const CardObjects& cards, int winner, bool first_sound);

    // Within the hand.
    Tween MyTweenCustomStartLocal(QPointF position, double seconds);
    Tween MyTweenCustomStartLocalNoSound(QPointF position, double seconds);
    Tween MyTweenRotateCustomStart(double degrees, double seconds);

    // The blink of a refused card.
    void ColorChange();
    void MyKill() { GetObject().KillTweens(); }
    // At a table of three the third position is on the left.
    void SetUserPos() { winner_pos_[2] = winner_pos_[3]; }

private:
    struct Flight {
        double delay;
        double seconds;
        bool sound;
    };

    std::optional<double> OfflineScale(bool shrink, double small_scale) const;
    Tween Throw(std::optional<double> scale, int player);
    Tween Collect(const CardObjects& trick, int winner);
    Tween FlyOff(const CardObjects& cards, int winner, Flight flight);
    Routine AllowTapsAfter(double seconds);

    CardProperties& properties_;
    MyStatic& statics_;
    std::array<QPointF, kMaxSeats> winner_pos_;  // Just outside each edge of the screen.
};

}  // namespace koz
