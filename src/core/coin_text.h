#pragma once

#include <QLocale>
#include <QString>

namespace koz {

// The locale of coin texts: the device's, or Turkish when the device has none.
QLocale CoinLocale(const QLocale& device = QLocale());

// With group separators: "12.345,50" in Turkish.
QString FormatNumber(double number, int decimals = 2, const QLocale& locale = CoinLocale());
// A whole amount: "12.345" in Turkish.
inline QString FormatCoins(qint64 coins) { return CoinLocale().toString(coins); }
// Reads what FormatNumber wrote, with or without group separators. Anything else counts as 0.
float ParseNumber(const QString& text, const QLocale& locale = CoinLocale());

// An amount in thousands ("K"), millions ("M"), billions ("B") or trillions ("T").
struct AbbreviatedCoins {
    QString Number;    // with two decimals
    QString Pair;      // the suffix; empty below a thousand
    float Scaled = 0;  // what Number shows, for texts that count up to it
};

AbbreviatedCoins ToDictionary(float amount, const QLocale& locale = CoinLocale());
AbbreviatedCoins ToDictionary(const QString& amount, const QLocale& locale = CoinLocale());

// Number and suffix together: 2500 is "2,50K" in Turkish.
QString AbbreviateNumber(float amount, const QLocale& locale = CoinLocale());
QString AbbreviateNumber(const QString& amount, const QLocale& locale = CoinLocale());
// The amount that a text of AbbreviateNumber stands for.
float ParseAbbreviated(const QString& text, const QLocale& locale = CoinLocale());

}  // namespace koz
