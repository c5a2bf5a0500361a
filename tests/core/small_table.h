#pragma once

#include "core/card_text.h"
#include "core/table_state.h"

namespace koz {

// A table with the given hands. Spades are trump, and seat 0 holds the contract and leads.
struct SmallTable {
    explicit SmallTable(const QStringList& hands, Variant variant = Variant::Auction) : rules(variant) {
        statics.TrumpCard = suit::Spades;
        rules.GameOwner = 0;
        for (int seat = 0; seat < rules.TotalUserCount; ++seat) {
            players.push_back(
                {.Id = seat + 1, .UserCardList = CardsOf(hands.value(seat), seat + 1), .ThinkWin = 5});
        }
    }

    TableState State() { return {rules, memory, players, statics}; }

    // Plays the cards in turn.
    PlayResult Play(const QString& cards, bool by_robot = true) {
        PlayResult result;
        for (MyCard card : CardsOf(cards)) {
            card.UserId = statics.UserQueue + 1;
            result = PlayCard(State(), card, by_robot);
        }
        return result;
    }

    Rules rules;
    CardMemory memory;
    Players players;
    MyStatic statics;
};

}  // namespace koz
