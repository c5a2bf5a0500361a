#pragma once

#include <QImage>
#include <QString>

namespace koz {

// A picture to show: a drawing named by its path under assets/ without ".svg", or a photo.
struct Sprite {
    Sprite() = default;
    Sprite(QString drawing) : name(std::move(drawing)) {}
    Sprite(const char* drawing) : name(drawing) {}
    explicit Sprite(QImage image) : photo(std::move(image)) {}

    bool IsEmpty() const { return name.isEmpty() && photo.isNull(); }
    bool operator==(const Sprite& other) const {
        return name == other.name && photo.cacheKey() == other.photo.cacheKey();
    }

    QString name;
    QImage photo;
};

// How a sprite is turned into pixels.
struct RasterStyle {
    static constexpr double kShadowMargin = 0.06;  // Of the width, on every side.

    QSize size;
    QRgb tint = 0xFFFFFFFF;  // Multiplied.
    bool stretch = false;    // Otherwise a drawing is fitted and a photo is cropped.
    bool round = false;
    bool shadow = false;  // The image grows by the margin.

    bool operator==(const RasterStyle&) const = default;
};

QImage Rasterize(const Sprite& sprite, const RasterStyle& style);

}  // namespace koz
