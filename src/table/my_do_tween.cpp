/*
 * Starts the tweens that carry a card from the hand to the table and a finished trick off the
 * screen. ThrowCardNumberQueue in the shared MyStatic is the card's place in the trick: Throw
 * reads it, the counted starts raise it afterwards and Collect sets it back to 0. Throw also sets
 * TweenComplate to true, and AllowTapsAfter sets it to false once its wait is over.
 */
#include "table/my_do_tween.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "table/card_properties.h"

namespace koz {
namespace {

constexpr double kClosingCardScale = 0.8;
constexpr double kTapPauseAfterTrick = 0.3;
constexpr double kExchangeShownSeconds = 2;
constexpr double kExchangeFlightSeconds = 0.7;
constexpr double kBlinkAlpha = 0.7;
constexpr double kBlinkSeconds = 0.2;
constexpr QPointF kOutOfSight(1, 1.7);
constexpr double kSideSeatsY = 2;

std::array<QPointF, kMaxSeats> BeyondTheEdges(QPointF top_right) {
    // The order is bottom, right, top, left. With a top right corner of (9, 5), out is (10, 6.7),
    // which gives (0, -6.7), (10, 2), (0, 6.7) and (-10, 2).
    const QPointF out = top_right + kOutOfSight;
    return {{{0, -out.y()}, {out.x(), kSideSeatsY}, {0, out.y()}, {-out.x(), kSideSeatsY}}};
}

}  // namespace

MyDoTween::MyDoTween(Object& card, CardProperties& properties, MyStatic& statics)
    : Component(card),
      properties_(properties),
      statics_(statics),
      winner_pos_(BeyondTheEdges(GetEngine().GetScreen().TopRight())) {}

Tween MyDoTween::MyTweenStart(bool shrink, int player) {
    const Tween flight = Throw(OfflineScale(shrink, kSmallCardScale), player);
    // Raised only after Throw, which uses the old value to pick the card's rotation and, in a fan,
    // its spot.
    ++statics_.ThrowCardNumberQueue;
    StartRoutine(AllowTapsAfter(0));
    return flight;
}

std::optional<Tween> MyDoTween::MyTweenStartOnline(double scale, int player, bool is_temp) {
    std::optional<Tween> flight;
    if (!is_temp) flight = MyTweenStartTemp(scale, player);
    ++statics_.ThrowCardNumberQueue;
    return flight;
}

Tween MyDoTween::MyTweenStartTemp(double scale, int player) {
    const Tween flight = Throw(scale, player);
    StartRoutine(AllowTapsAfter(0));
    return flight;
}

Tween MyDoTween::MySetWin(const CardObjects& trick, int winner, bool shrink, int player) {
    // Throw must precede Collect: it kills the card's tweens, which would include the flight off
    // the table, and it needs the place that Collect resets.
    Throw(OfflineScale(shrink, kClosingCardScale), player);
    return Collect(trick, winner);
}

Tween MyDoTween::MySetWinOnline(const CardObjects& trick, int winner, double scale, int player,
                                bool is_temp) {
    if (!is_temp) Throw(scale, player);
    return Collect(trick, winner);
}

Tween MyDoTween::MyTweenCustomStart(const CardObjects& cards, int winner, bool first_sound) {
    return FlyOff(cards, winner, {kExchangeShownSeconds, kExchangeFlightSeconds, first_sound});
}

Tween MyDoTween::MyTweenCustomStartLocal(QPointF position, double seconds) {
    properties_.ShuffleCard();
    return MyTweenCustomStartLocalNoSound(position, seconds);
}

Tween MyDoTween::MyTweenCustomStartLocalNoSound(QPointF position, double seconds) {
    return GetObject().MoveTo(position, seconds);
}

Tween MyDoTween::MyTweenRotateCustomStart(double degrees, double seconds) {
    return GetObject().RotateTo(degrees, seconds);
}

void MyDoTween::ColorChange() {
    GetObject().FadeTo(kBlinkAlpha, kBlinkSeconds).OnComplete(this, [this] {
        GetObject().FadeTo(1, kBlinkSeconds);
    });
}

std::optional<double> MyDoTween::OfflineScale(bool shrink, double small_scale) const {
    if (shrink) return small_scale;
    return statics_.CardViewScale == 1 ? std::nullopt : std::optional(1.0);
}

Tween MyDoTween::Throw(std::optional<double> scale, int player) {
    statics_.TweenComplate = true;
    properties_.SoundPlay();
    MyKill();
    Object& card = GetObject();
    const int place = statics_.ThrowCardNumberQueue;
    // In a fan the spot follows the order of play, otherwise the player's position. The rotation
    // follows the order of play in both cases.
    const int spot = properties_.ThrowMode == CardProperties::Mode::Fan ? place : player;
    card.WorldRotateTo(properties_.zRot.at(place), properties_.Speed);
    const double trick_scale = properties_.TrickScale();
    // A card of an open hand at the side may lie smaller in the hand than on the table.
    card.ScaleTo(scale.value_or(1) * trick_scale, properties_.Speed);
    return card.WorldMoveTo(properties_.zPos.at(spot), properties_.Speed);
}

Tween MyDoTween::Collect(const CardObjects& trick, int winner) {
    StartRoutine(AllowTapsAfter(kTapPauseAfterTrick));
    statics_.ThrowCardNumberQueue = 0;
    // The delay lets the last card land (Speed) and then lie for Duration. With Speed 0.5 and
    // Duration 1 the trick sets off after 1.5 seconds and is gone at 2.
    return FlyOff(trick, winner, {properties_.Speed + properties_.Duration, properties_.Speed, true});
}

Tween MyDoTween::FlyOff(const CardObjects& cards, int winner, Flight flight) {
    Tween last;
    for (Object* card : cards) {
        // Slots of cards not yet played or already destroyed are null.
        if (!card) continue;
        card->WorldRotateTo(0, flight.seconds).Delay(flight.delay);
        last = card->WorldMoveTo(winner_pos_.at(winner - 1), flight.seconds).Delay(flight.delay);
        // The exchange clears the flag, so only the first card present carries the sound.
        if (std::exchange(flight.sound, false)) last.OnStart(this, [this] { properties_.WinCard(); });
    }
    return last;
}

Routine MyDoTween::AllowTapsAfter(double seconds) {
    co_await Seconds(seconds);
    statics_.TweenComplate = false;
}

}  // namespace koz
