#pragma once

#include <QPointF>
#include <QString>
#include <optional>

namespace koz {

// The portrait screen and the camera that looks at the world.
// Screen points are pixels from the bottom left; world points are units from the centre. Both have y up.
struct Screen {
    int width = 540;
    int height = 960;
    double dpi = 216;
    double safe_bottom = 0;  // The lower edge of the safe area.
    double half_height = 5;  // Of the camera's view, in world units.

    // A phone of this many pixels that is 400 density-independent units wide.
    static Screen Phone(int width, int height) { return {width, height, 160.0 * width / 400}; }
    // From "540x960"; nothing unless that is a portrait size that a window can have.
    static std::optional<Screen> Parse(const QString& size) {
        const int width = size.section('x', 0, 0).toInt();
        const int height = size.section('x', 1).toInt();
        if (width < 200 || height < width || height > 8000) return std::nullopt;
        return Phone(width, height);
    }

    double PixelsPerUnit() const { return height / (2 * half_height); }
    QPointF Centre() const { return QPointF(width, height) / 2; }
    QPointF ToWorld(QPointF pixels) const { return (pixels - Centre()) / PixelsPerUnit(); }
    QPointF ToScreen(QPointF world) const { return world * PixelsPerUnit() + Centre(); }
    // In the world; the bottom-left corner is its negative.
    QPointF TopRight() const { return ToWorld(QPointF(width, height)); }
};

}  // namespace koz
