#pragma once

#include <array>

#include "core/seats.h"
#include "engine/component.h"

namespace koz {

// A table's card timing, the spots where played cards land, and its sounds.
class CardProperties : public Component {
public:
    using Spots = std::array<QPointF, kMaxSeats>;
    using Angles = std::array<double, kMaxSeats>;

    // Where the cards of a trick are laid.
    enum class Mode { Fan = 0, BeforeSeat = 1 };

    // Reads the timing and volume of the player's options.
    explicit CardProperties(Object& object);

    void SetSpeed();
    void ThrowModeGenerate();
    // The timing and mode that every client of a room shares.
    void SetOnlineRules();

    void GameCardPosGenerate(int seat_count);
    // Move the spots aside for an open hand at the right, at the left or at the top. The hand at a side
    // begins at `hand_edge` in the world.
    void SetCP_XP2(double hand_edge);
    void SetCP_XP4(double hand_edge);
    void SetCP_Y(double fan_y);
    // How much smaller than in a hand the cards of a trick lie, so that it keeps clear of the seats.
    double TrickScale() const { return trick_scale_; }

    void SoundPlay();  // A card is played.
    void ShuffleCard();
    void WinCard();
    void YouWonCoin();
    void TileSoundPlay();
    void TileSoundInvoke(double seconds);

    double Speed = 0;     // Seconds that a card flies.
    double Duration = 0;  // Seconds that a finished trick stays.
    double SoundIsOne = 0;
    Mode ThrowMode = Mode::BeforeSeat;
    Spots zPos{};   // By screen position, or in a fan by place in the trick.
    Angles zRot{};  // By place in the trick.

private:
    void FitTrickBetweenSeats(bool four);
    void FitBesideOpenHand(double hand_edge);
    void FitOpenTrick();
    void Play(const char* sound, double volume);

    double trick_scale_ = 1;
    double room_beside_hand_ = 1;  // How much smaller than beside a wide screen's open hand the trick lies.
    int next_card_sound_ = 0;
};

}  // namespace koz
