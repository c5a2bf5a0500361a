/*
 * Chooses the names and avatar genders at a table and shortens typed names. Init draws fallbacks
 * for seats 1 to 3, then UpdateUserProfile lays the typed profiles over them. The fallbacks are
 * kept, so a later call can change or clear a typed name without a new draw.
 */
#include "core/names.h"

#include <QRandomGenerator>
#include <algorithm>

namespace koz {
namespace {

struct RobotName {
    const char* name;
    int gender;
};

constexpr std::array<RobotName, 22> kRobotNames{{
    {"Ayşe", kFemale}, {"Mehmet", kMale}, {"Ali", kMale},      {"Kemal", kMale}, {"Murat", kMale},
    {"Elif", kFemale}, {"Hasan", kMale},  {"Zeynep", kFemale}, {"Gül", kFemale}, {"Derya", kFemale},
    {"Emre", kMale},   {"Burak", kMale},  {"Ömer", kMale},     {"Cem", kMale},   {"Yusuf", kMale},
    {"Selim", kMale},  {"Barış", kMale},  {"Orhan", kMale},    {"Tolga", kMale}, {"Özge", kFemale},
    {"Kaan", kMale},   {"Levent", kMale},
}};

constexpr int kLongestWholeName = 10;
constexpr int kCutNameLength = 9;

}  // namespace

QString CutName(const QString& name, int units) {
    if (name.size() <= units) return name;
    // A high surrogate as the last unit kept would lose its partner, so the cut moves one unit
    // left.
    const bool splits_pair = units > 0 && name[units - 1].isHighSurrogate();
    return name.left(splits_pair ? units - 1 : units);
}

QString TidyTypedName(const QString& typed) {
    const QString name = typed.trimmed().replace('-', ' ');
    // Ten units pass whole; eleven or more are cut to nine, or to eight if a pair would split.
    return name.size() > kLongestWholeName ? CutName(name, kCutNameLength) : name;
}

void NameList::Init(const SeatProfiles& typed, QRandomGenerator& random) {
    for (int seat = 1; seat < kMaxSeats; ++seat) {
        const QString name = GetRandomUserName(random);
        fallback_[seat] = {name, IsGirls(name) ? kFemale : kMale};
    }
    UpdateUserProfile(typed);
}

void NameList::UpdateUserProfile(const SeatProfiles& typed) {
    // Seat 0 keeps its chosen gender even with no typed name; the other seats then take the drawn
    // name's.
    fallback_[0] = {kDefaultPlayerName, typed[0].gender};
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        const SeatProfile& profile = typed[seat].name.isEmpty() ? fallback_[seat] : typed[seat];
        PlayerNameList[seat] = profile.name;
        PlayerGender[seat] = profile.gender;
    }
}

QString NameList::GetRandomUserName(QRandomGenerator& random) {
    if (pool_.isEmpty()) {
        for (const RobotName& robot : kRobotNames) pool_.append(robot.name);
    }
    // The last name is kept until no other is left.
    const int choices = static_cast<int>(pool_.size()) - 1;
    // With 22 names, bounded(21) gives 0 to 20, so the last entry waits. A single name is taken
    // directly, and the next call refills the pool.
    return pool_.takeAt(choices > 0 ? random.bounded(choices) : 0);
}

bool NameList::IsGirls(const QString& name) {
    return std::ranges::any_of(
        kRobotNames, [&](const RobotName& robot) { return robot.gender == kFemale && name == robot.name; });
}

}  // namespace koz
