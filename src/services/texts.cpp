#include "services/texts.h"

#include <QCryptographicHash>
#include <algorithm>

#include "core/names.h"

namespace koz {

// Other scripts' digits and signs such as "½" are numbers to Unicode, but no id of a social network.
bool IsNumeric(const QString& value) {
    return !value.isEmpty() &&
           std::ranges::all_of(value, [](QChar unit) { return unit >= u'0' && unit <= u'9'; });
}

QString SplitPlayerName(const QString& name) {
    constexpr int kLongest = 12;
    return name.size() <= kLongest ? name : CutName(name, kLongest - 1) + '.';
}

QString Md5Sum(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

QDateTime FromUnixTime(qint64 milliseconds) { return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC); }

namespace {
constexpr auto kGiftDateFormat = "d-M-yyyy";
}  // namespace

QString GiftDate(QDate day) { return day.toString(kGiftDateFormat); }

QDate FromGiftDate(const QString& key) { return QDate::fromString(key, kGiftDateFormat); }

}  // namespace koz
