/*
 * Draws a person from ovals alone and encodes the result as a PNG. The shapes have fixed places on
 * a square of 100 units, and the canvas scales them to the size asked for. Each shape is blended
 * over what is already there, so the order of the calls decides what hides what: hair behind,
 * body, face, fringe.
 */
#include "server/web/portrait.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace koz::server {
namespace {

constexpr double kSide = 100;  // Drawings are made on a square of this side, y down.
constexpr double kMiddle = kSide / 2;
constexpr int kChannels = 3;

constexpr std::uint32_t kInk = 0x2b2230;
constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kBlush = 0xf0625d;
constexpr std::uint32_t kLips = 0x8c2f39;
constexpr std::uint32_t kGold = 0xf2c14e;

// An ellipse, or its outline, or the part of either between two heights.
struct Oval {
    // The centre and the half axes are in drawing units. An outline of 0 means a filled oval, and
    // the default top and bottom, -100 and 200, lie outside the square and so cut nothing off.
    double x, y, half_width, half_height;
    double opacity = 1;
    double outline = 0;
    double top = -kSide, bottom = 2 * kSide;

    // Negative inside.
    double DistanceTo(double px, double py) const {
        const double u = (px - x) / half_width, v = (py - y) / half_height;
        const double radius = std::sqrt(u * u + v * v);
        const double slope = std::hypot(u / half_width, v / half_height);
        // Dividing by the slope turns the ratio `radius` into an approximate distance in drawing
        // units. For a circle of half width 10 and a point 12 to the right, radius is 1.2 and
        // slope 0.12, which gives 1.2 * 0.2 / 0.12 = 2. At the centre the slope is 0, so that case
        // needs a value of its own.
        const double edge = slope > 0 ? radius * (radius - 1) / slope : -half_height;
        // The largest of the distances is negative only where all are, so the cuts narrow the
        // shape. An outline of 1.4 reaches 0.7 to either side of the edge.
        return std::max({outline > 0 ? std::abs(edge) - outline / 2 : edge, top - py, py - bottom});
    }
};

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height * kChannels) {}

    void Paint(std::uint32_t colour, const Oval& oval) {
        // The longer side sets the scale, so the square covers the whole canvas and the middle is
        // kept. At 200 by 100 the scale is 2 and top is -50, so heights 25 to 75 of the drawing
        // are seen.
        const double scale = std::max(width_, height_) / kSide;
        const double left = (width_ - kSide * scale) / 2, top = (height_ - kSide * scale) / 2;
        // The range of rows or columns that the oval can touch, cut to the canvas so that `Blend`
        // stays inside the pixels. The extra unit leaves room for the soft edge.
        const auto span = [&](double origin, double middle, double reach, int size) {
            const double margin = reach + oval.outline + 1;
            return std::pair(std::max(0, static_cast<int>(origin + (middle - margin) * scale)),
                             std::min(size, static_cast<int>(origin + (middle + margin) * scale) + 1));
        };
        const auto [first_row, end_row] = span(top, oval.y, oval.half_height, height_);
        const auto [first_column, end_column] = span(left, oval.x, oval.half_width, width_);
        for (int row = first_row; row < end_row; ++row) {
            for (int column = first_column; column < end_column; ++column) {
                // Measured at the middle of the pixel, hence the 0.5.
                const double distance =
                    oval.DistanceTo((column + 0.5 - left) / scale, (row + 0.5 - top) / scale);
                // Smooths the edge over one pixel: half a pixel inside counts fully, on the edge
                // by half, half a pixel outside not at all.
                Blend(row * width_ + column, colour,
                      std::clamp(0.5 - distance * scale, 0.0, 1.0) * oval.opacity);
            }
        }
    }

    // The oval and its mirror image.
    void PaintPair(std::uint32_t colour, Oval oval) {
        Paint(colour, oval);
        oval.x = kSide - oval.x;
        Paint(colour, oval);
    }

    void Fill(std::uint32_t colour) {
        for (int pixel = 0; pixel < width_ * height_; ++pixel) Blend(pixel, colour, 1);
    }

    std::string Png() const {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = width_;
        image.height = height_;
        image.format = PNG_FORMAT_RGB;
        // The size starts as an upper limit for the buffer; the write sets it to the bytes really
        // used, and the string is cut to that.
        png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
        std::string file(size, '\0');
        if (!png_image_write_to_memory(&image, file.data(), &size, false, pixels_.data(), 0, nullptr)) {
            throw std::runtime_error(image.message);
        }
        file.resize(size);
        return file;
    }

private:
    void Blend(int pixel, std::uint32_t colour, double share) {
        std::uint8_t* channel = &pixels_[pixel * kChannels];
        // Shifts 16, 8 and 0 take red, green and blue, the order that the PNG format expects.
        // Adding 0.5 rounds: white at share 0.18 over black is 45.9 and becomes 46.
        for (int shift = 16; shift >= 0; shift -= 8, ++channel) {
            *channel =
                static_cast<std::uint8_t>(*channel * (1 - share) + (colour >> shift & 0xff) * share + 0.5);
        }
    }

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// The head is painted over this later, so just the rim shows. Short hair reaches up to 37 - 21 =
// 16 and the head to 46 - 24 = 22, which leaves 6 units above it.
void DrawHairBehind(Canvas& canvas, const Looks& looks) {
    const std::uint32_t colour = looks.hair_colour;
    switch (looks.hair) {
        case Hair::Short: return canvas.Paint(colour, {kMiddle, 37, 22.5, 21});
        case Hair::Balding: return canvas.PaintPair(colour, {32, 39, 5.5, 10});
        case Hair::Bob:
            return canvas.Paint(colour,
                                {.x = kMiddle, .y = 50, .half_width = 27, .half_height = 34, .bottom = 69});
        case Hair::Long: return canvas.Paint(colour, {kMiddle, 58, 28, 42});
        case Hair::Bun:
            canvas.Paint(colour, {kMiddle, 15, 10, 9});
            return canvas.Paint(colour, {kMiddle, 40, 23, 22});
        case Hair::Curly:
            // Nine curls along a half circle, from (69, 39) on the right over (50, 21) at the top
            // to (31, 39) on the left.
            for (int curl = 0, curls = 8; curl <= curls; ++curl) {
                const double angle = std::numbers::pi * curl / curls;
                canvas.Paint(colour, {kMiddle + 19 * std::cos(angle), 39 - 18 * std::sin(angle), 7.5, 7.5});
            }
    }
}

// Must come after the head, since it lies on the forehead.
void DrawFringe(Canvas& canvas, const Looks& looks) {
    const std::uint32_t colour = looks.hair_colour;
    switch (looks.hair) {
        case Hair::Balding: return;
        case Hair::Short: canvas.Paint(colour, {46, 26, 16, 8}); return canvas.Paint(colour, {62, 28, 8, 6});
        case Hair::Bob:
            return canvas.Paint(colour,
                                {.x = kMiddle, .y = 38, .half_width = 22, .half_height = 18, .bottom = 36});
        case Hair::Long:
        case Hair::Bun: return canvas.PaintPair(colour, {41, 28, 11, 7.5});
        case Hair::Curly:
            canvas.PaintPair(colour, {37, 28, 6, 6});
            return canvas.PaintPair(colour, {45.5, 26, 6, 6});
    }
}

void DrawBody(Canvas& canvas, const Looks& looks) {
    canvas.Paint(looks.shirt, {kMiddle, 104, 37, 29});
    canvas.Paint(looks.skin, {kMiddle, 71, 9, 13});
    // A shadow under the chin: the head, painted below, ends at 70 and leaves the part down to 75
    // visible on the neck.
    canvas.Paint(kInk, {kMiddle, 68, 9, 7, 0.12});
    canvas.PaintPair(looks.skin, {30, 48, 3.6, 5});
    canvas.Paint(looks.skin, {kMiddle, 46, 20, 24});
}

void DrawFace(Canvas& canvas, const Looks& looks) {
    canvas.PaintPair(kBlush, {37.5, 53.5, 4, 2.8, 0.22});
    // Slightly wider than the head, 20.3 against 20, so that no skin shows beside it. It comes
    // before the mouth, which would otherwise be covered.
    if (looks.extra == Extra::Beard) {
        canvas.Paint(looks.hair_colour,
                     {.x = kMiddle, .y = 48, .half_width = 20.3, .half_height = 25, .top = 54});
    }
    canvas.PaintPair(kInk, {42, 46, 2.1, 2.6});
    // Not a mirrored pair: both glints sit 0.7 to the right of their eye, as light from one side
    // falls.
    canvas.Paint(kWhite, {42.7, 45.1, 0.7, 0.7});
    canvas.Paint(kWhite, {58.7, 45.1, 0.7, 0.7});
    canvas.PaintPair(looks.hair_colour,
                     {.x = 42, .y = 42, .half_width = 4.5, .half_height = 2.6, .outline = 1.4, .bottom = 41});
    canvas.Paint(kInk, {kMiddle, 52, 2.2, 1.5, 0.16});
    // Cutting the oval at its middle leaves the lower half, a smile; the white oval inside it
    // starts half a unit lower.
    canvas.Paint(kLips, {.x = kMiddle, .y = 58, .half_width = 7, .half_height = 6, .top = 58});
    canvas.Paint(kWhite, {.x = kMiddle, .y = 58, .half_width = 5.8, .half_height = 2.9, .top = 58.5});
    if (looks.extra == Extra::Moustache) canvas.PaintPair(looks.hair_colour, {45.5, 56.4, 5.5, 2.2});
    if (looks.extra == Extra::Earrings) canvas.PaintPair(kGold, {29.5, 56, 2.4, 3, 1, 1.3});
    if (looks.extra == Extra::Glasses) {
        canvas.PaintPair(kInk, {41.5, 46.5, 6.2, 5.6, 1, 1.2});
        canvas.Paint(kInk, {kMiddle, 45.5, 2.8, 0.7});
    }
}

}  // namespace

std::string DrawPortrait(const Looks& looks, int width, int height) {
    Canvas canvas(width, height);
    canvas.Fill(looks.background);
    canvas.Paint(kWhite, {kMiddle, 48, 42, 42, 0.18});
    DrawHairBehind(canvas, looks);
    DrawBody(canvas, looks);
    DrawFace(canvas, looks);
    DrawFringe(canvas, looks);
    return canvas.Png();
}

}  // namespace koz::server
