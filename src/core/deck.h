#pragma once

#include <QSize>

#include "core/names.h"
#include "core/records.h"

namespace koz {

// The deck of a table.
struct CardList52 {
    // The shuffled cards; after a deal, those left undealt.
    Cards RandomCardList;

    // Shuffles all 52 cards.
    void Init(QRandomGenerator& random);
    // Orders the deck by a deal string. Anything but the 52 indexes, each once, is refused and changes
    // nothing.
    [[nodiscard]] bool Init(const QString& deal_string);

    // The deck's order as a room carries it: "17_3_50_...".
    QString DealString() const;

    // Puts the first undealt card in place of the one at `position` of the hand, and returns it.
    MyCard Exchange(MyUserStr& player, int position);
};

// A shuffled deal string in which each block of 13 cards holds a jack or better.
QString DrawDealString(QRandomGenerator& random);

// The face sheet for the stored setting "CardListType" on a screen of this size in pixels.
QString CardSheetName(int card_list_type, QSize screen);

// The dealer. Each deal makes new records for all seats and takes their cards out of the deck.
struct PlayerRandom {
    NameList MyUserNameList;
    Players AllUser;

    // Deals from random places in the deck.
    void Init(int seat_count, CardList52& deck, QRandomGenerator& random);
    // Deals from the top, a whole hand at a time, so that every client of a room holds the same hands.
    void InitOnline(int seat_count, CardList52& deck);

    // Whether the deal stands: every hand holds a jack or better.
    bool Control() const;
};

}  // namespace koz
