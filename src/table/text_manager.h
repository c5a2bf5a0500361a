#pragma once

#include <array>

#include "core/records.h"
#include "core/seats.h"
#include "core/variant.h"
#include "engine/component.h"

namespace koz {

// The seats' names, avatars and bid-and-tricks lines, the hand counter and the trump icon.
// `player` is a screen position, 0 being the local player's.
class TextManager : public Component {
public:
    TextManager(Object& object, int seat_count);

    static Sprite AvatarOf(int seat, int gender);
    void GenerateUserIcon(const std::array<int, kMaxSeats>& genders);
    // Writes the names, empties the lines and shows that there is no trump yet.
    void ClearText(const Players& players);
    // Replaces the name, keeping what follows a dash.
    void SetCustomUserSplitText(int player, const QString& name);

    void InitTextColor() { colors_.fill("Yellow"); }
    void SetThinkTextColor(const QString& color, int player) { colors_.at(player) = color; }
    const QString& GetThinkTextColor(int player) const { return colors_.at(player); }
    // `text` in the seat's bid colour.
    QString Colored(int player, const QString& text) const;
    void SetUserCountText(const QString& markup, int player) { seats_.at(player).line->SetText(markup); }
    // "bid/tricks" for a seat that plays for a bid, else its tricks alone.
    void SetTricksText(int player, const MyUserStr& record, bool has_bid);
    void SetAllUserWinText(const Players& players, int game_owner, Variant variant);

    void SetCurrentGameCountText(int hands_scored, int total);
    void SetTrumpText(int suit);
    // The trump last named, for a light ground.
    const Sprite& GetTrumpSprite() const { return last_trump_; }

protected:
    void ClearTrump();

    struct SeatObjects {
        Object* name;
        Object* line;
        Object* avatar;
    };
    std::vector<SeatObjects> seats_;

private:
    Object& trump_;
    Object& hand_counter_;
    std::array<QString, kMaxSeats> colors_;
    Sprite last_trump_;
};

}  // namespace koz
