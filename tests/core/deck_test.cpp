/*
 * Tests the deck, its text form, the dealer, and the names of card sheets and card objects. A
 * CardList52 is filled from a random source or from a deal string, and PlayerRandom then moves its
 * cards into the hands, so Init of the deck has to come before the deal. Seeds are fixed, which
 * makes the shuffled cases repeat exactly.
 */
#include "core/deck.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <set>

#include "core/card_text.h"

namespace koz {
namespace {

QString IndexesFrom(int first) {
    QString text;
    for (int index = first; index < kDeckSize; ++index) text += QString::number(index) + '_';
    return text;
}

TEST(Deck, OnlineDealFollowsTheDealString) {
    CardList52 deck;
    ASSERT_TRUE(deck.Init(" 0 __" + IndexesFrom(1)));
    EXPECT_EQ(deck.DealString(), IndexesFrom(0));

    PlayerRandom dealer;
    dealer.InitOnline(4, deck);
    EXPECT_EQ(TextOf(dealer.AllUser[0].UserCardList), TextOf(CardsOf("CA23456789TJQK")));
    const MyCard last = dealer.AllUser[3].UserCardList.back();
    // Index 51 is 3 * 13 + 12, the king of the fourth suit. Owners count from 1, so seat 3 is user
    // 4.
    EXPECT_EQ(last, (MyCard{.Id = 12, .Value = kKing, .IMG = 51, .Type = suit::Diamonds, .UserId = 4}));
    EXPECT_EQ(last.Name(), "Karo");
    EXPECT_TRUE(deck.RandomCardList.empty());
}

TEST(Deck, BadDealStringLeavesTheDeckAsItWas) {
    QRandomGenerator random(1);
    CardList52 deck;
    deck.Init(random);
    const Cards before = deck.RandomCardList;
    // Each start takes the place of index 0: a card short, a duplicate, out of range, not a whole
    // number, one too many, and 2^32, which would wrap to 0 in 32 bits.
    for (const char* start : {"", "1_", "52_", "-1_", "x_", "0.0_", "0_0_", "4294967296_"}) {
        EXPECT_FALSE(deck.Init(start + IndexesFrom(1))) << start;
    }
    EXPECT_FALSE(deck.Init(QString()));
    EXPECT_EQ(deck.RandomCardList, before);
}

TEST(Deck, ThreeSeatsLeaveFourCardsForTheExchange) {
    QRandomGenerator random(2);
    CardList52 deck;
    PlayerRandom dealer;
    deck.Init(random);
    dealer.Init(3, deck, random);

    std::set<int> faces;
    for (const MyUserStr& player : dealer.AllUser) {
        EXPECT_EQ(player.UserCardList.size(), 16U);
        for (const MyCard& card : player.UserCardList) faces.insert(card.IMG);
    }
    for (const MyCard& card : deck.RandomCardList) faces.insert(card.IMG);
    EXPECT_EQ(faces.size(), 52U);

    // Copied before the exchange, which takes this card off the front. The card given up does not
    // return to the deck.
    const MyCard undealt = deck.RandomCardList.front();
    deck.Exchange(dealer.AllUser[1], 5);
    EXPECT_EQ(dealer.AllUser[1].UserCardList[5].IMG, undealt.IMG);
    EXPECT_EQ(dealer.AllUser[1].UserCardList[5].UserId, 2);
    EXPECT_EQ(deck.RandomCardList.size(), 3U);
}

TEST(Deck, ADealStandsOnlyWhenEveryHandHasAnHonour) {
    PlayerRandom dealer;
    dealer.AllUser = {{.UserCardList = CardsOf("CJ2")}, {.UserCardList = CardsOf("HT9")}};
    EXPECT_FALSE(dealer.Control());

    // About one shuffle in a hundred has to be drawn again.
    QRandomGenerator random(3);
    // At that rate 500 unchecked deals would contain about five bad ones, enough to show a missing
    // redraw.
    for (int deal = 0; deal < 500; ++deal) {
        CardList52 deck;
        ASSERT_TRUE(deck.Init(DrawDealString(random)));
        dealer.InitOnline(4, deck);
        ASSERT_TRUE(dealer.Control());
    }
}

TEST(Deck, FaceSheetFollowsTheSettingAndTheScreen) {
    EXPECT_EQ(CardSheetName(1, {640, 960}), "NewCardSmall");
    EXPECT_EQ(CardSheetName(0, {1280, 720}), "MyCard2");
    EXPECT_EQ(CardSheetName(0, {700, 700}), "MyCard2");
    EXPECT_EQ(CardSheetName(0, {960, 640}), "MyCard3");
    EXPECT_EQ(CardSheetName(0, {640, 960}), "MyCard3");
}

TEST(Deck, OnlyRealCardsHaveObjectNames) {
    const MyCard ace = CardsOf("SA", 1).front();
    EXPECT_EQ(CardObjectName(ace), "user1_3_14");
    EXPECT_EQ(ParseCardObjectName("user1_3_14"), ace);
    // User 0, suit 5 and values 1 and 15 lie just outside the ranges, and the trailing newline
    // shows that the whole name has to match.
    for (const char* name :
         {"", "user0_3_14", "user1_5_2", "user1_3_1", "user1_3_15", "user1_3_14\n", "Null1"}) {
        EXPECT_FALSE(ParseCardObjectName(name)) << name;
    }
}

}  // namespace
}  // namespace koz
