/*
 * Turns a sprite into an image: Rasterize draws the SVG or photo at the wanted size, then tints
 * it, rounds it and adds the shadow. The order matters, because the shadow is taken from the
 * outline that rounding leaves and must stay untinted beneath the picture. Only the shadow makes
 * the result larger than the style's size.
 */
#include "engine/sprite.h"

#include <QPainter>
#include <QSvgRenderer>
#include <span>

namespace koz {
namespace {

constexpr double kShadowOpacity = 0.45;

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Scaled(const QImage& image, QSize size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio) {
    // At least one pixel each way, because scaling to an empty size gives a null image.
    return image.scaled(size.expandedTo({1, 1}), mode, Qt::SmoothTransformation);
}

QImage Draw(const Sprite& sprite, const RasterStyle& style) {
    QImage image = Blank(style.size);
    QPainter painter(&image);
    if (sprite.photo.isNull()) {
        QSvgRenderer drawing(":/assets/" + sprite.name + ".svg");
        if (!drawing.isValid()) qCritical("There is no drawing \"%s\"", qPrintable(sprite.name));
        drawing.setAspectRatioMode(style.stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
        drawing.render(&painter, image.rect());
    } else {
        // The photo covers the whole size and the centred offset crops the rest: a 200x100 photo
        // for a 100x100 image is drawn at x = -50, losing 50 pixels on each side.
        const QImage photo = Scaled(sprite.photo, style.size, Qt::KeepAspectRatioByExpanding);
        painter.drawImage(image.rect().center() - photo.rect().center(), photo);
    }
    return image;
}

void Tint(QImage& image, QRgb tint) {
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // The pixels are premultiplied, and a factor of at most 1 keeps each colour within its
            // alpha. The tint's own alpha is ignored.
            pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                          qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
        }
    }
}

QImage Rounded(const QImage& image) {
    QImage disc = Blank(image.size());
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // As a brush the image is laid out from the origin, so the disc shows it in place, with smooth
    // edges that a clip would not give.
    painter.setBrush(image);
    const double radius = std::min(image.width(), image.height()) / 2.0;
    painter.drawEllipse(QRectF(image.rect()).center(), radius, radius);
    return disc;
}

// The shadow is the silhouette, blurred by scaling it down and up again.
QImage WithShadow(const QImage& image) {
    const int margin = qRound(image.width() * RasterStyle::kShadowMargin);
    const QSize size = image.size().grownBy({margin, margin, margin, margin});
    QImage silhouette = Blank(size);
    // The shadow falls a little lower than the picture: a width of 200 gives a margin of 12 and a
    // drop of 2 pixels.
    QPainter(&silhouette).drawImage(margin, margin + margin / 5, image);
    // With a margin of 12 the silhouette shrinks to a sixth. The lower bound of 1 keeps tiny
    // margins from enlarging it or dividing by zero.
    silhouette = Scaled(silhouette, size / std::max(1.0, margin / 2.0));
    Tint(silhouette, qRgb(0, 0, 0));

    QImage result = Blank(size);
    QPainter painter(&result);
    painter.setOpacity(kShadowOpacity);
    painter.drawImage(0, 0, Scaled(silhouette, size));
    painter.setOpacity(1);
    painter.drawImage(margin, margin, image);
    return result;
}

}  // namespace

QImage Rasterize(const Sprite& sprite, const RasterStyle& style) {
    QImage image = Draw(sprite, style);
    if (style.tint != RasterStyle().tint) Tint(image, style.tint);
    if (style.round) image = Rounded(image);
    return style.shadow ? WithShadow(image) : image;
}

}  // namespace koz
