#pragma once

#include <QString>
#include <cstdint>

#include "core/variant.h"

// The award of a room that is being created, as the player types it.
namespace koz {

// The number that the digits of a text spell; everything else in it is dropped.
std::int64_t TypedAward(const QString& text);
// With thousands separators and seven significant digits; empty when the text has no digit.
QString TidyAwardText(const QString& text);

// The entry fee and what each place wins, as mark-up.
QString PrizeText(std::int64_t award, Variant variant);

// Why no room can be created with this award; empty when one can.
QString AwardRefusal(const QString& text, int hands, std::int64_t balance);

}  // namespace koz
