/*
 * Computes a card's place and tilt from one angle on a circle whose centre lies kRadius below the
 * top of the row.
 */
#include "table/fan.h"

#include <QtMath>

namespace koz {
namespace {

constexpr double kRadius = 35;
constexpr double kMargin = 0.1;

}  // namespace

FanPose PoseInFan(int index, int count, double card_width, double edge_x) {
    const int gaps = count - 1;
    // A lone card lies at the top of the arc, upright; this also keeps the division by gaps away
    // from zero.
    if (gaps < 1) return {};
    const double limit = qRadiansToDegrees((edge_x - kMargin - card_width / 2) / kRadius);
    // Thirteen cards 2 wide would start at 12 degrees and step by 2. With edge_x at 5 the limit is
    // about 6.4, so they start there and step by about 1.06.
    const double first = std::min(limit, gaps * card_width / 2);
    const double angle = first - 2 * first * index / gaps;
    const double radians = qDegreesToRadians(angle);
    return {{-kRadius * std::sin(radians), kRadius * (std::cos(radians) - 1)}, angle};
}

}  // namespace koz
