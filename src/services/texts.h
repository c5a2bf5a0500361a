#pragma once

#include <QDateTime>
#include <QString>

// Small conversions that the online code shares.
namespace koz {

// Not empty, and made of number characters of any script.
bool IsNumeric(const QString& value);
// A name of more than 12 characters becomes its first 11 and ".".
QString SplitPlayerName(const QString& name);
// 32 lower-case hexadecimal digits.
QString Md5Sum(const QString& text);

// In UTC.
QDateTime FromUnixTime(qint64 milliseconds);
// The key of a day's login gifts: "5-3-2025".
QString GiftDate(QDate day);
// The day of such a key; invalid for any other text.
QDate FromGiftDate(const QString& key);

}  // namespace koz
