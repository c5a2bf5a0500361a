/*
 * Converts cards between deck index, suit and value, and object name, and searches card lists.
 * FromIndex alone holds the deck numbering: Of computes an index for it, and the name parser goes
 * through Of.
 */
#include "core/card.h"

#include <QRegularExpression>
#include <algorithm>

namespace koz {

// Each suit's 13 indexes start with the ace: index 26 is place 0 of suit 3, its ace, and 27 is its
// two.
MyCard MyCard::FromIndex(int deck_index) {
    const int place = deck_index % kSuitSize;
    return {.Id = deck_index,
            .Value = place == 0 ? kAce : place + 1,
            .IMG = deck_index,
            .Type = deck_index / kSuitSize + 1};
}

// The remainder sends the ace back to place 0: suit 3, value 14 gives 2 * 13 + 0 = 26.
MyCard MyCard::Of(int type, int value) { return FromIndex((type - 1) * kSuitSize + (value - 1) % kSuitSize); }

QString MyCard::Name() const {
    constexpr std::array kSuitNames{"", "Sinek", "Kupa", "Maç", "Karo"};
    return kSuitNames.at(Type);
}

QString CardObjectName(int user, int type, int value) {
    return QStringLiteral("user%1_%2_%3").arg(user).arg(type).arg(value);
}

QString CardObjectName(const MyCard& card) { return CardObjectName(card.UserId, card.Type, card.Value); }

std::optional<MyCard> ParseCardObjectName(const QString& name) {
    static const QRegularExpression kPattern(R"(\Auser([1-4])_([1-4])_([2-9]|1[0-4])\z)");
    const QRegularExpressionMatch match = kPattern.match(name);
    if (!match.hasMatch()) return std::nullopt;
    // Id stays the deck index here, so match a dealt card by suit and value, not by ==.
    MyCard card = MyCard::Of(match.captured(2).toInt(), match.captured(3).toInt());
    card.UserId = match.captured(1).toInt();
    return card;
}

bool GetCard(int type, int value, const Cards& cards) { return GetCardIndex(cards, value, type) >= 0; }

int GetCardIndex(const Cards& cards, int value, int type) {
    const auto found = std::ranges::find_if(
        cards, [&](const MyCard& card) { return card.Type == type && card.Value == value; });
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

int GetCardTotal(int type, const Cards& cards) {
    return static_cast<int>(std::ranges::count(cards, type, &MyCard::Type));
}

bool IsFoundBiggerThanTen(const Cards& cards) {
    return std::ranges::any_of(cards, [](const MyCard& card) { return card.Value > kTen; });
}

void RemoveUserAllCard(Cards& hand, MyCard card) {
    // Later cards move up but keep their Id.
    if (const auto found = std::ranges::find(hand, card); found != hand.end()) hand.erase(found);
}

}  // namespace koz
