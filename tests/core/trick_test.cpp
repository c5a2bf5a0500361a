/*
 * Checks which cards a seat may play and what a played card changes, on tiny hands where spades
 * are trump and seat 0 leads. Play hands each card to the seat whose turn it is, and the tests
 * then read the result, the rules, the card memory and the win counts. In card texts a suit letter
 * is followed by its ranks, so "H5J C2" is the five and jack of hearts and the two of clubs.
 */
#include <gtest/gtest.h>

#include "core/small_table.h"

namespace koz {
namespace {

TEST(Trick, FollowersMustFollowBeatAndTrumpWhenTheyCan) {
    // Seats 0 and 1 play `first` and `second`, then seat 2 is asked about `hand`: `refused` lists
    // what it may not play, `forced` is its lowest legal card.
    const struct {
        QString first, second, hand;
        std::string refused, forced;
    } cases[] = {
        {"H9", "H2", "H5JA C2 S3", "H5 C2 S3", "HJ"},  // must beat the nine
        {"HK", "H2", "H5J C2", "C2", "H5"},            // cannot beat the king
        {"H9", "S2", "H5J S9", "S9", "H5"},            // the trick is trumped: any heart
        {"H9", "H2", "C2 S3K", "C2", "S3"},            // must trump
        {"H9", "S8", "C2 S3TK", "C2 S3", "ST"},        // must overtrump
        {"H9", "SK", "C2 S3T", "C2", "S3"},            // must trump even so
        {"S9", "S2", "S3T", "S3", "ST"},               // trumps led
        {"H9", "S8", "D4 C4A", "", "D4"},              // free to discard
    };
    for (const auto& trick : cases) {
        SmallTable table({trick.first, trick.second, trick.hand});
        table.Play(trick.first + ' ' + trick.second);
        EXPECT_EQ(TextOf(UnplayableCards(table.State(), 2)), trick.refused);
        EXPECT_EQ(TextOf({LowestLegalCard(table.State(), 2).value()}), trick.forced);
    }
}

TEST(Trick, TheTrumpStyleDecidesWhenATrumpMayLead) {
    const struct {
        TrumpLead style;
        QString hand;
        bool allowed;
    } cases[] = {
        {TrumpLead::AfterRuff, "S2AKQ H2", false},
        {TrumpLead::AfterRuff, "S25", true},
        {TrumpLead::AceKingQueen, "S2AKQ H2", true},
        {TrumpLead::AceKingQueen, "S2AKJ H2", false},
        {TrumpLead::Free, "S2 H2", true},
    };
    for (const auto& lead : cases) {
        SmallTable table({lead.hand});
        table.rules.TrumpStyle = lead.style;
        // Sets FirstTrumpThrow, the flag for broken trumps, which the last check expects to find
        // unchanged after MayPlay.
        table.rules.Init(lead.style == TrumpLead::Free);
        // User ids are seats plus one, so id 1 is the leader in seat 0.
        EXPECT_EQ(MayPlay(table.State(), CardsOf("S2", 1).front()), lead.allowed) << lead.hand.toStdString();
        EXPECT_EQ(table.rules.FirstTrumpThrow, lead.style == TrumpLead::Free) << "asking changes nothing";
    }
}

// A trump led from a hand of nothing else, or from the three top trumps, breaks trumps for every later lead.
TEST(Trick, ALedTrumpBreaksTrumpsForTheNextLeader) {
    for (const auto& [style, leader] :
         {std::pair{TrumpLead::AfterRuff, "S2"}, {TrumpLead::AceKingQueen, "SAKQ2 H2"}}) {
        SmallTable table({leader, "S36 H3", "S4 H4", "S5 H5"});
        table.rules.TrumpStyle = style;
        // The six wins, so seat 1 leads next. It still holds a heart and lacks the top trumps, so
        // only broken trumps let it lead the S3.
        EXPECT_EQ(table.Play("S2 S6 S4 S5").winner, 1);
        EXPECT_TRUE(MayPlay(table.State(), CardsOf("S3", 2).front())) << leader;
    }
}

TEST(Trick, ACardMustBeInItsOwnersHand) {
    SmallTable table({"H2", "H3"}, Variant::ThreeSeats);
    // H2 belongs to id 1. Ids -1 and 0 name no seat, 2 holds another card, and 4 lies beyond three
    // seats.
    for (const int user : {-1, 0, 2, 4}) EXPECT_FALSE(MayPlay(table.State(), CardsOf("H2", user).front()));
    EXPECT_FALSE(LowestLegalCard(table.State(), 2));
}

TEST(Trick, PlayingKeepsEveryBook) {
    SmallTable table({"HT C2", "DA D2", "SQ C3", "HA C4"});
    // Seat 1 has neither hearts nor trumps, so its ace of diamonds is a discard and trumps stay
    // unbroken.
    EXPECT_EQ(table.Play("HT DA").kind, PlayKind::Discard);
    EXPECT_FALSE(table.rules.FirstTrumpThrow);
    EXPECT_FALSE(table.Play("SQ").TrickComplete());

    const PlayResult first = table.Play("HA");
    // The queen of trumps from seat 2 beats the ace of hearts.
    EXPECT_EQ(first.winner, 2);
    EXPECT_FALSE(first.hand_over);
    EXPECT_TRUE(table.rules.FirstTrumpThrow);
    // UserCrossList notes the seat that ruffed hearts, UserNoCardType the one that only showed it
    // had none.
    EXPECT_TRUE(table.memory.UserCrossList[2].Has(suit::Hearts));
    EXPECT_FALSE(table.memory.UserCrossList[1].Has(suit::Hearts));
    EXPECT_TRUE(table.memory.UserNoCardType[1].Has(suit::Hearts));

    // Seat 2 leads as the last winner, and seat 3 takes the trick with the C4, which empties all
    // hands.
    EXPECT_TRUE(table.Play("C3 C4 C2 D2").hand_over);
    EXPECT_EQ(table.memory.WinnerList, (std::vector{2, 3}));
    EXPECT_EQ(table.players[3].CurrentWin, 1);
    EXPECT_EQ(TextOf(table.memory.GetLastGameThrowCardList()), "HT DA SQ HA C3 C4 C2 D2");
}

TEST(Trick, ADiscardShowsThatASeatRuffsNoMore) {
    SmallTable table({"H23", "S2 C2", "S3 H4"}, Variant::ThreeSeats);
    EXPECT_EQ(table.Play("H2 S2 S3").winner, 2);
    // Seat 1 ruffed hearts in the first trick. Throwing a club on hearts now takes that mark away
    // again.
    table.Play("H4 H3 C2");
    EXPECT_EQ(table.memory.UserCrossList[1], SuitSet());
}

TEST(Trick, TheOpenHandsTricksGoToTheContract) {
    SmallTable table({"H2", "H3", "HA", "H4"}, Variant::Partners);
    const PlayResult result = table.Play("H2 H3 HA H4");
    // Seat 2 wins the trick, yet it is counted for seat 0, which holds the contract.
    EXPECT_EQ(result.winner, 2);
    EXPECT_EQ(result.credited, 0);
    EXPECT_EQ(table.players[0].CurrentWin, 1);
    EXPECT_EQ(table.players[2].CurrentWin, 0);
}

}  // namespace
}  // namespace koz
