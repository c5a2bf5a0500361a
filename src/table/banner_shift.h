#pragma once

#include <QStringList>
#include <optional>

namespace koz {

class Object;
class StoredSettings;

// The stored size mode of the advert banner. Two of the modes are large.
inline constexpr auto kBannerModeKey = "largeb";

// Makes room for a large banner, at most once. While the banner is small it stays ready for a later call.
class BannerShift {
public:
    // Canvas units for the modes "l5" and "l6".
    static BannerShift ForMenus() { return {15, 35}; }
    static BannerShift ForScoreBoard() { return {40, 75}; }

    // How far to move up, on the first call that finds a large banner.
    std::optional<double> Take(const StoredSettings& settings);
    // Moves these objects under `root` up by that much. A missing one is skipped.
    void Raise(Object& root, const QStringList& names);

private:
    BannerShift(double l5, double l6) : l5_(l5), l6_(l6) {}

    double l5_;
    double l6_;
    bool done_ = false;
};

}  // namespace koz
