#include "table/card_properties.h"

#include <algorithm>

#include "engine/engine.h"
#include "table/options.h"
#include "table/table_card.h"

namespace koz {
namespace {

using Spots = CardProperties::Spots;
using Angles = CardProperties::Angles;

// The cards of a trick turn about its middle, each up and to the right of the one before it or far to its
// side, so that whatever their order none covers the index at another's top left. In card sizes: bottom,
// right, top, left. The flatter one is wider.
constexpr Spots kPinwheel{{{0.55, -1.1}, {1.02, 0}, {-0.55, 1.1}, {-1.02, 0}}};
constexpr Spots kFlatPinwheel{{{0.78, -0.9}, {1.23, 0}, {-0.78, 0.9}, {-1.23, 0}}};

constexpr Spots Pinwheel(const Spots& shape, QPointF middle, double card_scale) {
    Spots spots{};
    for (size_t position = 0; position < spots.size(); ++position)
        spots.at(position) = middle + shape.at(position) * card_scale;
    return spots;
}

// At three seats the left one is the third.
constexpr Spots ForThreeSeats(const Spots& spots) { return {spots[0], spots[1], spots[3], spots[2]}; }

// Where the seats leave room for it. From its middle, the lowest card reaches down and the top card up this
// far, and the cards at the sides up this far, in card sizes.
constexpr double kTrickMiddle = 1.95;
constexpr double kTrickReach = 2.25;
constexpr double kSideCardsReach = 1.15;

constexpr double kLargestSmallCard = 0.8;  // The card that closes a trick beside an open hand.
// From the middle of the trick its side cards reach out this far, in card sizes; a trick keeps this far from
// an open hand and from a seat.
constexpr double kPinwheelReach = 1.02 + kCardSize.width() / 2;
constexpr double kTrickGap = 0.1;
constexpr double kOpenBesideY = 2;
constexpr Spots kOpenRightSpots = Pinwheel(kPinwheel, {-0.25, kOpenBesideY}, kLargestSmallCard);
constexpr Spots kOpenLeftSpots = Pinwheel(kPinwheel, {0.25, kOpenBesideY}, kLargestSmallCard);
// Below the indexes of a hand that lies open across the table.
constexpr Spots kOpenTopSpots = Pinwheel(kFlatPinwheel, {0, 1.25}, kLargestSmallCard);
constexpr Spots kFanSpots{{{-0.2, 2}, {-0.0666, 2}, {0.0666, 2}, {0.2, 2}}};
constexpr Angles kFourSeatFan{20, 5, 350, 335};
constexpr Angles kThreeSeatFan{20, 0, 340, 340};

// A tall banner lifts the local hand and its seat. The trick then shrinks towards its top card, whose spot
// stays: its lowest card rises by (1 - scale) times this much.
constexpr double kTrickRise = 3.35;
constexpr double kSmallestTrick = 0.75;

constexpr double kOnlineSpeed = 0.3;
constexpr double kOnlineDuration = 0.5;

constexpr std::array kCardSounds{"card_1", "card_2", "card_3"};
constexpr double kSoft = 0.7;
constexpr double kLoud = 1;

}  // namespace

CardProperties::CardProperties(Object& object) : Component(object) {
    SetSpeed();
    ThrowModeGenerate();
}

void CardProperties::SetSpeed() {
    const StoredSettings& settings = GetEngine().Settings();
    Speed = option::GameSpeed.Get(settings);
    Duration = option::WaitSpeed.Get(settings);
    SoundIsOne = option::SoundEffect.Get(settings);
}

void CardProperties::ThrowModeGenerate() { ThrowMode = Mode(option::ThrowMode.Get(GetEngine().Settings())); }

void CardProperties::SetOnlineRules() {
    SetSpeed();
    Speed = kOnlineSpeed;
    Duration = kOnlineDuration;
    ThrowMode = Mode::BeforeSeat;
}

void CardProperties::GameCardPosGenerate(int seat_count) {
    room_beside_hand_ = 1;
    const bool four = seat_count == kMaxSeats;
    if (ThrowMode == Mode::Fan) {
        zPos = kFanSpots;
        zRot = four ? kFourSeatFan : kThreeSeatFan;
        trick_scale_ = 1;
    } else {
        zRot = {};
        FitTrickBetweenSeats(four);
    }
}

// On a narrow screen the trick goes down below the seats at the sides, and with a tall banner it shrinks.
void CardProperties::FitTrickBetweenSeats(bool four) {
    const Object* hud = GetEngine().Find("TableHud");
    const auto edge = [hud](const char* name, double otherwise) {
        return hud ? hud->Read(name).toDouble() : otherwise;
    };
    const double floor = edge("trickFloor", kTrickMiddle - kTrickReach);
    const double ceiling = edge("trickCeiling", kTrickMiddle + kTrickReach);
    const double side_ceiling = edge("trickSideCeiling", ceiling);
    trick_scale_ = std::clamp(std::min((ceiling - floor) / (2 * kTrickReach),
                                       (side_ceiling - floor) / (kTrickReach + kSideCardsReach)),
                              kSmallestTrick, 1.0);
    const double lowest = floor + kTrickReach * trick_scale_;
    const double highest =
        std::min(ceiling - kTrickReach * trick_scale_, side_ceiling - kSideCardsReach * trick_scale_);
    const Spots spots =
        Pinwheel(kPinwheel, {0, std::clamp(kTrickMiddle, lowest, std::max(lowest, highest))}, trick_scale_);
    zPos = four ? spots : ForThreeSeats(spots);
}

void CardProperties::SetCP_XP2(double hand_edge) {
    if (ThrowMode == Mode::BeforeSeat) zPos = kOpenRightSpots;
    FitBesideOpenHand(hand_edge);
    FitOpenTrick();
}

void CardProperties::SetCP_XP4(double hand_edge) {
    if (ThrowMode == Mode::BeforeSeat) zPos = kOpenLeftSpots;
    FitBesideOpenHand(hand_edge);
    FitOpenTrick();
}

// On a narrow screen the trick shrinks to keep between the open hand and the seat across from it.
void CardProperties::FitBesideOpenHand(double hand_edge) {
    room_beside_hand_ = 1;
    const Object* hud = GetEngine().Find("TableHud");
    if (ThrowMode != Mode::BeforeSeat || !hud) return;
    const double seat_edge = -std::copysign(hud->Read("sideSeatInner").toDouble(), hand_edge);
    const double low = std::min(seat_edge, hand_edge) + kTrickGap;
    const double high = std::max(seat_edge, hand_edge) - kTrickGap;
    const double reach = kPinwheelReach * kLargestSmallCard;
    room_beside_hand_ = std::clamp((high - low) / (2 * reach), kSmallestTrick, 1.0);
    const double middle =
        (std::ranges::max(zPos, {}, &QPointF::x).x() + std::ranges::min(zPos, {}, &QPointF::x).x()) / 2;
    const double half = reach * room_beside_hand_;
    const double fitted = std::clamp(middle, low + half, std::max(low + half, high - half));
    zPos = Pinwheel(kPinwheel, {fitted, kOpenBesideY}, kLargestSmallCard * room_beside_hand_);
}

void CardProperties::SetCP_Y(double fan_y) {
    room_beside_hand_ = 1;
    if (ThrowMode == Mode::BeforeSeat) {
        zPos = kOpenTopSpots;
    } else {
        for (QPointF& spot : zPos) spot.setY(fan_y);
    }
    FitOpenTrick();
}

void CardProperties::FitOpenTrick() {
    const Object* hud = GetEngine().Find("TableHud");
    const double lift = hud ? hud->Read("handLift").toDouble() : 0;
    const double lift_scale =
        ThrowMode == Mode::BeforeSeat ? std::clamp(1 - lift / kTrickRise, kSmallestTrick, 1.0) : 1;
    trick_scale_ = lift_scale * room_beside_hand_;
    if (lift_scale == 1) return;
    QPointF anchor(0, std::ranges::max(zPos, {}, &QPointF::y).y());
    for (const QPointF& spot : zPos) anchor.rx() += spot.x() / static_cast<double>(zPos.size());
    for (QPointF& spot : zPos) spot = anchor + (spot - anchor) * lift_scale;
}

void CardProperties::Play(const char* sound, double volume) {
    if (SoundIsOne > 0) GetEngine().GetAudio().Play(sound, volume * SoundIsOne);
}

void CardProperties::SoundPlay() {
    if (SoundIsOne <= 0) return;
    Play(kCardSounds[next_card_sound_], kSoft);
    next_card_sound_ = (next_card_sound_ + 1) % std::ssize(kCardSounds);
}

void CardProperties::ShuffleCard() { Play("shuffle", kSoft); }

void CardProperties::WinCard() { Play("trick", kLoud); }

void CardProperties::YouWonCoin() { Play("coins", kSoft); }

void CardProperties::TileSoundPlay() { Play("tile", kLoud); }

void CardProperties::TileSoundInvoke(double seconds) {
    Invoke(seconds, [this] { TileSoundPlay(); });
}

}  // namespace koz
