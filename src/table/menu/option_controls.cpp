/*
 * Carries values between the stored settings and the controls of an options panel. Sliders and
 * dropdowns are paired with their options in one place, which loading and storing both go through,
 * so the two cannot drift apart. A panel may have only some of these controls, but it needs a name
 * field and a gender switch for every seat.
 */
#include "table/menu/option_controls.h"

#include "engine/engine.h"
#include "table/options.h"

namespace koz {
namespace {

constexpr std::pair<const char*, RangeOption> kSliders[] = {
    {"SpeedSlider", option::GameSpeed},
    {"WaitSlider", option::WaitSpeed},
    {"SoundEffect", option::SoundEffect},
};

// Calls `visit(dropdown, option)` for each dropdown that the panel has. All but one are named by their key.
void ForEachDropdown(Object& panel, auto visit) {
    // Takes any list type, since the options are not all declared as one. A dropdown that the
    // panel lacks is skipped.
    const auto visit_named = [&](const char* name, const auto& list) {
        if (Object* dropdown = panel.Find(name)) visit(*dropdown, list);
    };
    visit_named("GameCount", option::GameCounts);
    visit_named(option::BackGroundStyle.key, option::BackGroundStyle);
    for (const ListOption<int>& list :
         {option::TrumpStyle, option::TrumpStylePartner, option::PartnerPlay, option::PartnerMinWinCount,
          option::MaxSideCount, option::NoWinCount, option::HandEndScoreShow, option::ThrowHelper,
          option::ThrowMode, option::CardListType}) {
        visit_named(list.key, list);
    }
}

// Names count from 1: seat 0 has "Gender1".
Object& GenderSwitch(const Object& panel, int seat) {
    return panel.Get("Gender" + QString::number(seat + 1));
}

}  // namespace

void LoadOptionControls(Object& panel) {
    const StoredSettings& settings = panel.GetEngine().Settings();
    for (const auto& [name, range] : kSliders) {
        Object* slider = panel.Find(name);
        if (!slider) continue;
        // The bounds go in before the value, which the slider could otherwise hold to its former
        // range.
        slider->Set("from", range.min);
        slider->Set("to", range.max);
        slider->SetValue(range.Get(settings));
    }
    ForEachDropdown(panel,
                    [&](Object& dropdown, const auto& list) { dropdown.SetIndex(list.Index(settings)); });
}

void StoreOptionControls(Object& panel) {
    StoredSettings& settings = panel.GetEngine().Settings();
    for (const auto& [name, range] : kSliders) {
        // Without its slider an option keeps its stored value.
        if (const Object* slider = panel.Find(name)) range.Set(settings, slider->Value());
    }
    ForEachDropdown(panel,
                    [&](Object& dropdown, const auto& list) { list.SetIndex(settings, dropdown.Index()); });
}

void ShowProfiles(Object& panel, const SeatProfiles& profiles) {
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        panel.Get(option::NameKey(seat)).SetText(profiles[seat].name);
        // Any gender other than `kMale` shows as off, and TypedProfiles reads off as `kFemale`.
        GenderSwitch(panel, seat).SetOn(profiles[seat].gender == kMale);
    }
}

SeatProfiles TypedProfiles(const Object& panel) {
    SeatProfiles profiles;
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        profiles[seat] = {TidyTypedName(panel.Get(option::NameKey(seat)).Text()),
                          GenderSwitch(panel, seat).IsOn() ? kMale : kFemale};
    }
    // A name of nothing but spaces counts as blank too. Only the first seat gets the default; the
    // others may come back empty.
    if (profiles[0].name.trimmed().isEmpty()) profiles[0].name = kDefaultPlayerName;
    return profiles;
}

}  // namespace koz
