#include "table/card_properties.h"

#include "engine/engine.h"
#include "table/options.h"

namespace koz {
namespace {

using Spots = CardProperties::Spots;
using Angles = CardProperties::Angles;

constexpr Spots kFourSeatSpots{{{0, 1}, {0.9, 2}, {0, 3}, {-0.9, 2}}};
constexpr Spots kThreeSeatSpots{{{0, 1}, {1, 2}, {-1, 2}, {0, 3}}};
constexpr Spots kOpenRightSpots{{{-0.3, 1}, {0.5, 2}, {-0.3, 3}, {-1.1, 2}}};
constexpr Spots kOpenLeftSpots{{{0.3, 1}, {1.1, 2}, {0.3, 3}, {-0.5, 2}}};
constexpr Spots kOpenTopSpots{{{0, 0.5}, {0.7, 1}, {0, 1.5}, {-0.7, 1}}};
constexpr Spots kFanSpots{{{-0.2, 2}, {-0.0666, 2}, {0.0666, 2}, {0.2, 2}}};
constexpr Angles kFourSeatFan{20, 5, 350, 335};
constexpr Angles kThreeSeatFan{20, 0, 340, 340};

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
    const bool four = seat_count == kMaxSeats;
    if (ThrowMode == Mode::Fan) {
        zPos = kFanSpots;
        zRot = four ? kFourSeatFan : kThreeSeatFan;
    } else {
        zPos = four ? kFourSeatSpots : kThreeSeatSpots;
        zRot = {};
    }
}

void CardProperties::SetCP_XP2() {
    if (ThrowMode == Mode::BeforeSeat) zPos = kOpenRightSpots;
}

void CardProperties::SetCP_XP4() {
    if (ThrowMode == Mode::BeforeSeat) zPos = kOpenLeftSpots;
}

void CardProperties::SetCP_Y(double fan_y) {
    if (ThrowMode == Mode::BeforeSeat) {
        zPos = kOpenTopSpots;
    } else {
        for (QPointF& spot : zPos) spot.setY(fan_y);
    }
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
