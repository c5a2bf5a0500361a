/*
 * Turns the text typed for a room's award into a number, a tidied text, a list of prizes and a
 * reason for refusal. All of them read the text through Digits or take the number it gave. That
 * number is 64 bits wide while the entry fee is worked out from an int, so it is capped or refused
 * before it is narrowed. Nothing is kept between calls.
 */
#include "lobby/room_award.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "core/coin_text.h"
#include "session/room_kinds.h"

namespace koz {
namespace {

constexpr int kMostDigits = 12;  // Far beyond every limit, and still a number.
constexpr int kSignificantDigits = 7;
constexpr std::int64_t kLargestAward = std::numeric_limits<int>::max();
constexpr auto kTooSmall = "En düşük oda 1600 puan ile açılabilir!";
constexpr auto kTooLarge = "En fazla 200.000.000 puan ile oda açılabilir!";

struct Limit {
    int hands;  // 0 for any number.
    int award;
    const char* refusal;
};
// Searched from the top, and the first row that fits gives the message, so a 3-hand room above
// 200,000,000 gets the general refusal.
constexpr Limit kLimits[] = {
    {0, 200'000'000, kTooLarge},
    {3, 600'000, "3 el en fazla 600.000 puanlı oda açılabilir!"},
    {5, 3'000'000, "5 el en fazla 3.000.000 puanlı oda açılabilir!"},
};

// Of the award, by place.
constexpr std::array<float, 4> SharesOf(Variant variant) {
    // The first place gets the whole award. In the general case below, 16,000 pays 16,000, 4,000,
    // 2,000 and 1,000.
    if (variant == Variant::Partners) return {1, 1 / 8.F, 1 / 8.F, 1 / 8.F};
    if (variant == Variant::ThreeSeats) return {1, 1 / 8.F, 1 / 16.F, 0};
    return {1, 1 / 4.F, 1 / 8.F, 1 / 16.F};
}

// A minus sign goes with the rest, so "-1.600" reads as 1600 and no award is negative.
QString Digits(QString text) { return text.remove(QRegularExpression("[^0-9]")).left(kMostDigits); }

QString WholeNumber(float amount) {
    // Going through text does the rounding to seven digits: 123456789 becomes 1.234568e+08 and
    // comes back as 123456800.
    return FormatNumber(std::round(QString::number(amount, 'g', kSignificantDigits).toDouble()), 0);
}

}  // namespace

std::int64_t TypedAward(const QString& text) { return Digits(text).toLongLong(); }

QString TidyAwardText(const QString& text) {
    // Tested apart from the number, since a cleared field also reads as 0 and would otherwise be
    // filled with a zero.
    return Digits(text).isEmpty() ? QString() : WholeNumber(static_cast<float>(TypedAward(text)));
}

// Truncated as the table charges and pays them, so that the form names the amounts that change hands.
QString PrizeText(std::int64_t award, Variant variant) {
    // Twelve digits do not fit an int, so the award is capped for the fee; the prizes below still
    // use the full number.
    const int fee = GetMyEntryScore(static_cast<int>(std::min<std::int64_t>(award, kLargestAward)));
    const auto whole = static_cast<float>(award);
    // This variant's form has one more row, so its text takes fewer lines.
    QString text =
        variant == Variant::Spades
            ? "Oyuna Giriş Bedeli  <color=orange>%1</color> Puan 1. <color=orange>%2 Pt.</color> "
              "2. <color=orange>%3 Pt.</color> 3. <color=orange>%4Pt. </color> "
              "4. <color=orange>%5 Pt. </color> Puan Kazanır"
            : "Oyuna Giriş Bedeli  <color=orange>%1</color> Puan\n1. <color=orange>%2 Pt.</color>\n"
              "2. <color=orange>%3 Pt.</color>\n3. <color=orange>%4Pt. </color>\n"
              "4. <color=orange>%5Pt. </color>\nPuan Kazanır";
    // Each arg() fills the lowest marker left, so the fee must go in first, and then the four
    // shares in order of place.
    text = text.arg(FormatCoins(fee));
    for (const float share : SharesOf(variant))
        text = text.arg(FormatCoins(static_cast<qint64>(whole * share)));
    return text;
}

QString AwardRefusal(const QString& text, int hands, std::int64_t balance) {
    if (text.trimmed().isEmpty()) return kTooSmall;
    const std::int64_t award = TypedAward(text);
    // Must come before the cast below, which would otherwise change a larger number.
    if (award > kLargestAward) return kTooLarge;
    const int fee = GetMyEntryScore(static_cast<int>(award));
    if (balance < fee) return "Bu odayı açabilmek için yeterli puanınız yok!";
    // The minimum is measured on the entry fee, not on the award.
    if (fee < kRandomRoomFee) return kTooSmall;
    for (const Limit& limit : kLimits) {
        // An award equal to the limit passes. With 5 hands 3,000,000 is accepted and 4,000,000
        // refused, while 10 hands meet only the general limit.
        if ((limit.hands == 0 || limit.hands == hands) && award > limit.award) return limit.refusal;
    }
    return {};
}

}  // namespace koz
