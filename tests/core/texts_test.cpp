/*
 * Checks how coin amounts and player names turn into text. Amounts are abbreviated, formatted and
 * parsed back under fixed locales, typed names are trimmed to length, and robot names are drawn
 * with seeded generators, so each expected value can be repeated.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

#include "core/coin_text.h"
#include "core/names.h"

namespace koz {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);

TEST(CoinText, AbbreviatesByTheLargestThreshold) {
    // Text that is no number, "nan" included, counts as zero. Past the trillions no larger suffix
    // takes over, so 2e15 becomes 2,000 times 1e12 and is grouped.
    const std::pair<const char*, const char*> cases[] = {
        {"950", "950.00"},          {"1000", "1.00K"},       {"2,500,000", "2.50M"}, {"-1500", "-1.50K"},
        {"1000000000000", "1.00T"}, {"3000000000", "3.00B"}, {"many", "0.00"},       {"nan", "0.00"},
        {"2e15", "2,000.00T"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(AbbreviateNumber(amount, kEnglish).toStdString(), text);
    EXPECT_EQ(ToDictionary(2500, kTurkish).Number, "2,50");
    EXPECT_EQ(ToDictionary(2500, kTurkish).Pair, "K");
}

TEST(CoinText, ReadsBackWhatItWrote) {
    // The C locale is swapped for one with dots between groups and a decimal comma, while English
    // keeps its own signs.
    EXPECT_EQ(FormatNumber(12345.5, 2, CoinLocale(QLocale::c())), "12.345,50");
    EXPECT_EQ(FormatNumber(12345.5, 2, CoinLocale(kEnglish)), "12,345.50");
    for (const QLocale& locale : {kEnglish, kTurkish, QLocale(QLocale::French), QLocale(QLocale::Arabic)}) {
        // 12345.5 is exact in binary floating point, so the round trip can be compared without a
        // tolerance.
        EXPECT_EQ(ParseNumber(FormatNumber(-12345.5, 2, locale), locale), -12345.5F);
        EXPECT_EQ(ParseNumber(FormatNumber(5000, 0, locale), locale), 5000);
        EXPECT_EQ(ParseAbbreviated(AbbreviateNumber(2'500'000, locale), locale), 2'500'000);
        EXPECT_EQ(ParseAbbreviated(AbbreviateNumber(950, locale), locale), 950);
    }
}

TEST(Names, LongNamesAreCutBetweenCharacters) {
    EXPECT_EQ(TidyTypedName("  Ali-Rıza "), "Ali Rıza");
    EXPECT_EQ(TidyTypedName("0123456789"), "0123456789");
    // Ten units fit, but eleven are cut to nine. The emoji takes two UTF-16 units: after eight
    // digits the cut would split it, so it goes whole, and after seven it just fits.
    EXPECT_EQ(TidyTypedName("0123456789A"), "012345678");
    EXPECT_EQ(TidyTypedName("01234567😀A"), "01234567");
    EXPECT_EQ(TidyTypedName("0123456😀AB"), "0123456😀");
}

TEST(Names, ThePoolIsUsedUpBeforeANameRepeats) {
    QRandomGenerator random(1);
    NameList names;
    QStringList drawn;
    // Two rounds of a 22-name pool, so indexes 21 and 43 are the last draws of each round.
    for (int draw = 0; draw < 44; ++draw) drawn << names.GetRandomUserName(random);
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.begin() + 22).size(), 22);
    EXPECT_EQ(std::ranges::count_if(drawn, NameList::IsGirls), 12);
    EXPECT_EQ(drawn[21], drawn[43]) << "the pool's last name always comes last";
}

TEST(Names, ASeatGetsItsRobotNameBackWhenTheTypedOneIsCleared) {
    QRandomGenerator random(5);
    QRandomGenerator same_random(5);
    NameList untouched;
    // Both generators share a seed, so this list shows which robot names the other one holds
    // beneath its typed names.
    untouched.Init({}, same_random);
    EXPECT_EQ(untouched.GetUserName(0), "Ben");

    NameList names;
    names.Init({{{"Deniz", kFemale}, {}, {"Nine", kFemale}, {}}}, random);
    EXPECT_EQ(names.GetUserName(0), "Deniz");
    EXPECT_EQ(names.GetUserName(2), "Nine");
    EXPECT_EQ(names.PlayerGender[2], kFemale);

    names.UpdateUserProfile({});
    EXPECT_EQ(names.PlayerNameList, untouched.PlayerNameList);
    EXPECT_EQ(names.PlayerGender, untouched.PlayerGender);
}

}  // namespace
}  // namespace koz
