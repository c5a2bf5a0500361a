/*
 * Writes coin amounts as localized text, in full or shortened with a suffix, and reads both forms
 * back. Shortening and reading share one table of thresholds. Writer and reader need the same
 * locale, since separators and signs depend on it.
 */
#include "core/coin_text.h"

#include <array>
#include <cmath>

namespace koz {
namespace {

struct Abbreviation {
    float threshold;
    QChar suffix;
};

// Largest first, because ToDictionary stops at the first threshold the amount reaches.
constexpr std::array<Abbreviation, 4> kAbbreviations{
    {{1e12F, u'T'}, {1e9F, u'B'}, {1e6F, u'M'}, {1e3F, u'K'}}};

}  // namespace

QLocale CoinLocale(const QLocale& device) {
    return device.language() == QLocale::C ? QLocale(QLocale::Turkish, QLocale::Turkey) : device;
}

QString FormatNumber(double number, int decimals, const QLocale& locale) {
    return locale.toString(number, 'f', decimals);
}

float ParseNumber(const QString& text, const QLocale& locale) {
    // Qt does not read back a minus sign that carries a direction mark.
    const float number = locale.toFloat(QString(text).replace(locale.negativeSign(), "-"));
    // Unreadable text already gives 0; this also turns an infinity or NaN into 0.
    return std::isfinite(number) ? number : 0;
}

AbbreviatedCoins ToDictionary(float amount, const QLocale& locale) {
    for (const auto& [threshold, suffix] : kAbbreviations) {
        // The sign is ignored for the comparison, so -2500 is scaled to -2.5 with K.
        if (std::abs(amount) < threshold) continue;
        const float scaled = amount / threshold;
        return {FormatNumber(scaled, 2, locale), suffix, scaled};
    }
    return {FormatNumber(amount, 2, locale), {}, amount};
}

AbbreviatedCoins ToDictionary(const QString& amount, const QLocale& locale) {
    return ToDictionary(ParseNumber(amount, locale), locale);
}

QString AbbreviateNumber(float amount, const QLocale& locale) {
    const AbbreviatedCoins coins = ToDictionary(amount, locale);
    return coins.Number + coins.Pair;
}

QString AbbreviateNumber(const QString& amount, const QLocale& locale) {
    return AbbreviateNumber(ParseNumber(amount, locale), locale);
}

float ParseAbbreviated(const QString& text, const QLocale& locale) {
    for (const auto& [threshold, suffix] : kAbbreviations) {
        // Only two decimals survive the round trip: 2504 is written as 2.50K and reads back as 2.5
        // * 1000 = 2500.
        if (text.endsWith(suffix)) return ParseNumber(text.chopped(1), locale) * threshold;
    }
    return ParseNumber(text, locale);
}

}  // namespace koz
