#pragma once

#include <QStringList>
#include <string>

#include "core/card_set.h"

// Cards as tests write them: a suit letter and its values, as in "CAK2 HT9" for three clubs and two hearts.

namespace koz {

inline constexpr std::string_view kSuitLetters = "-CHSD";
inline constexpr std::string_view kValueLetters = "--23456789TJQKA";

inline Cards CardsOf(const QString& text, int user = -1) {
    Cards cards;
    for (const QString& group : text.split(' ', Qt::SkipEmptyParts)) {
        for (const QChar value : group.mid(1)) {
            cards.push_back(
                MyCard::Of(kSuitLetters.find(group[0].toLatin1()), kValueLetters.find(value.toLatin1())));
            cards.back().UserId = user;
        }
    }
    return cards;
}

inline CardSet SetOf(const QString& text) { return CardSet(CardsOf(text)); }

inline std::string TextOf(int type, int value) { return {kSuitLetters.at(type), kValueLetters.at(value)}; }

// One card after the other: "CA CK H9".
inline std::string TextOf(const Cards& cards) {
    std::string text;
    for (const MyCard& card : cards) text += (text.empty() ? "" : " ") + TextOf(card.Type, card.Value);
    return text;
}

}  // namespace koz
