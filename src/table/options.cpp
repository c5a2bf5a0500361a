/*
 * Reads and writes the players' options in StoredSettings and checks them on the way, so that a
 * number out of range or a text not in the list turns into the option's fallback. List values are
 * stored as text, not as their index. The functions in the option namespace gather single entries
 * into seat profiles, score limits and the trump lead.
 */
#include "table/options.h"

#include "engine/stored_settings.h"

namespace koz {
namespace {

QString StoredForm(int value) { return QString::number(value); }
QString StoredForm(const char* value) { return value; }

// The player's own keys carry no number.
QString SeatKey(const QString& stem, int seat) { return seat == 0 ? stem : stem + QString::number(seat + 1); }

}  // namespace

double RangeOption::Get(const StoredSettings& settings) const {
    const double value = settings.GetFloat(key, fallback);
    // Unlike Set, which clamps, this answers a value outside the limits with the fallback; NaN
    // fails the comparison and ends there too.
    return value >= min && value <= max ? value : fallback;
}

void RangeOption::Set(StoredSettings& settings, double value) const {
    settings.SetFloat(key, std::clamp(value, min, max));
}

template <class T>
int ListOption<T>::Index(const StoredSettings& settings) const {
    const auto found =
        std::ranges::find(values, settings.GetString(key), [](T value) { return StoredForm(value); });
    return found == values.end() ? fallback_index : int(found - values.begin());
}

template <class T>
void ListOption<T>::SetIndex(StoredSettings& settings, int index) const {
    const bool listed = index >= 0 && index < std::ssize(values);
    settings.SetString(key, StoredForm(values[listed ? index : fallback_index]));
}

// The member bodies are in this file, so each value type in use has to be instantiated here.
template struct ListOption<int>;
template struct ListOption<const char*>;

namespace option {

QString NameKey(int seat) { return SeatKey("CustomPlayerName", seat); }

QString GenderKey(int seat) { return SeatKey("CustomPlayerGender", seat); }

SeatProfiles Profiles(const StoredSettings& settings) {
    SeatProfiles profiles;
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        // Names are tidied on reading, since SetProfile stores them as given. A number other than
        // kFemale reads as kMale.
        profiles[seat] = {TidyTypedName(settings.GetString(NameKey(seat))),
                          settings.GetInt(GenderKey(seat)) == kFemale ? kFemale : kMale};
    }
    return profiles;
}

void SetProfile(StoredSettings& settings, int seat, const SeatProfile& profile) {
    settings.SetString(NameKey(seat), profile.name);
    settings.SetInt(GenderKey(seat), profile.gender);
}

ScoreLimits Limits(const StoredSettings& settings) {
    return {MaxSideCount.Get(settings), NoWinCount.Get(settings), PartnerMinWinCount.Get(settings)};
}

TrumpLead TrumpLeadOf(const StoredSettings& settings, Variant variant) {
    return TrumpLead((variant == Variant::Partners ? TrumpStylePartner : TrumpStyle).Get(settings));
}

}  // namespace option
}  // namespace koz
