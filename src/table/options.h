#pragma once

#include <QString>
#include <array>
#include <span>

#include "core/names.h"
#include "core/rules.h"

// The player's options, as the stored settings hold them: `option::GameSpeed.Get(settings)`.
// A stored value outside its range or list reads as the default.
namespace koz {

class StoredSettings;

// A number between two bounds, set with a slider.
struct RangeOption {
    const char* key;
    double fallback;
    double min;
    double max;

    double Get(const StoredSettings& settings) const;
    void Set(StoredSettings& settings, double value) const;
};

// One value of a list, set with a dropdown whose rows are in the list's order.
template <class T>
struct ListOption {
    const char* key;
    int fallback_index;
    std::span<const T> values;

    T Get(const StoredSettings& settings) const { return values[Index(settings)]; }
    int Index(const StoredSettings& settings) const;
    void SetIndex(StoredSettings& settings, int index) const;
};

namespace option {

inline constexpr std::array GameList{1, 3, 5, 7, 9, 11, 13};
inline constexpr std::array NoWinList{4, 5, 6, 7};
inline constexpr std::array ColorList{"FFFFFFFF", "1A62FFFF", "309500FF"};

// The list of an option that stores the row's own index.
template <int kRows>
inline constexpr auto kIndexes = [] {
    std::array<int, kRows> indexes{};
    for (int row = 0; row < kRows; ++row) indexes[row] = row;
    return indexes;
}();

inline constexpr RangeOption GameSpeed{"GameSpeed", 0.5, 0.1, 1.5};  // Seconds that a card flies.
inline constexpr RangeOption WaitSpeed{"WaitSpeed", 1, 0, 3};        // Seconds that a full trick stays.
inline constexpr RangeOption SoundEffect{"SoundEffect", 1, 0, 1};

inline constexpr ListOption<int> GameCounts{"GameCounts", 3, GameList};  // Hands in a match.
inline constexpr ListOption<int> TrumpStyle{"TrumpStyle", 0, kIndexes<3>};
inline constexpr ListOption<int> TrumpStylePartner{"TrumpStylePartner", 2, kIndexes<3>};
inline constexpr ListOption<int> PartnerMinWinCount{"PartnerMinWinCount", 0, kIndexes<5>};
inline constexpr ListOption<int> MaxSideCount{"MaxSideCount", 3, kIndexes<6>};
inline constexpr ListOption<int> NoWinCount{"NoWinCount", 1, NoWinList};
inline constexpr ListOption<int> PartnerPlay{"PartnerPlay", 0,
                                             kIndexes<2>};  // 1: a robot plays the open hand.
inline constexpr ListOption<int> HandEndScoreShow{"HandEndScoreShow", 0, kIndexes<2>};  // 0: show the board.
inline constexpr ListOption<int> ThrowHelper{"ThrowHelper", 0, kIndexes<2>};  // 0: mark the playable cards.
inline constexpr ListOption<int> ThrowMode{"ThrowMode", 1, kIndexes<2>};  // 0: a fan; 1: before each seat.
inline constexpr ListOption<int> CardListType{"CardListType", 1, kIndexes<2>};
inline constexpr ListOption<const char*> BackGroundStyle{"BackGroundStyle", 0, ColorList};  // "felt/<index>".
inline constexpr ListOption<int> IsInfoShowA{"IsInfoShowA", 0, kIndexes<2>};  // 1: the rules box was seen.

// Seats count from 0.
QString NameKey(int seat);
QString GenderKey(int seat);
SeatProfiles Profiles(const StoredSettings& settings);
void SetProfile(StoredSettings& settings, int seat, const SeatProfile& profile);

ScoreLimits Limits(const StoredSettings& settings);
TrumpLead TrumpLeadOf(const StoredSettings& settings, Variant variant);

}  // namespace option
}  // namespace koz
