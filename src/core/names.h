#pragma once

#include <QStringList>
#include <array>

#include "core/seats.h"

class QRandomGenerator;

namespace koz {

inline constexpr int kMale = 0;
inline constexpr int kFemale = 1;
inline constexpr auto kDefaultPlayerName = "Ben";

// At most `units` 16-bit units of the name, and never half a surrogate pair.
QString CutName(const QString& name, int units);
// A typed name as the options screen stores it: trimmed, without dashes and short enough for a seat.
QString TidyTypedName(const QString& typed);

// A seat's name and the gender that picks its avatar.
struct SeatProfile {
    QString name{};
    int gender = kMale;
};

// What the player chose for each seat in the options; an empty name means none was typed.
using SeatProfiles = std::array<SeatProfile, kMaxSeats>;

// The names at a table: the player's own at seat 0, and a typed or a drawn one at each other seat.
class NameList {
public:
    // Names all four seats. A robot name is drawn even for a seat with a typed one, which may be cleared
    // later.
    void Init(const SeatProfiles& typed, QRandomGenerator& random);
    // Applies changed options without drawing again.
    void UpdateUserProfile(const SeatProfiles& typed);

    // No name repeats until the pool is used up.
    QString GetRandomUserName(QRandomGenerator& random);
    static bool IsGirls(const QString& name);

    const QString& GetUserName(int seat) const { return PlayerNameList.at(seat); }

    std::array<QString, kMaxSeats> PlayerNameList;
    std::array<int, kMaxSeats> PlayerGender{};

private:
    QStringList pool_;
    SeatProfiles fallback_;  // what each seat is called when no name is typed
};

}  // namespace koz
