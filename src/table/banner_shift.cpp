/*
 * Moves named objects up when the stored banner mode is a large one, by the distance that belongs
 * to that mode.
 */
#include "table/banner_shift.h"

#include "engine/engine.h"

namespace koz {

std::optional<double> BannerShift::Take(const StoredSettings& settings) {
    const QString mode = settings.GetString(kBannerModeKey);
    if (done_ || (mode != "l5" && mode != "l6")) return std::nullopt;
    done_ = true;
    return mode == "l5" ? l5_ : l6_;
}

void BannerShift::Raise(Object& root, const QStringList& names) {
    // This uses up the shift even if none of the names is found.
    const std::optional<double> shift = Take(root.GetEngine().Settings());
    if (!shift) return;
    for (const QString& name : names) {
        if (Object* panel = root.Find(name)) panel->MoveBy({0, *shift});
    }
}

}  // namespace koz
