/*
 * Pins down which card the robot plays. Most tests describe one position, play the trick so far on
 * a SmallTable and compare the choice of the seat whose turn it is. ChooseCard can change the
 * rules of the table it is asked about, so the order of calls matters. The last tests play whole
 * seeded hands on a RobotTable, to check that clients agree and that the play as a whole stays the
 * same.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "core/robot_table.h"
#include "core/small_table.h"

namespace koz {
namespace {

constexpr int kOvertrickLimit = 3;

// A position for the robot that is next to play to `trick`. Spades are trump and not yet broken.
struct Position {
    const char* why;
    std::string expected;
    QString hand;
    QString trick{};
    QString played{};                // in earlier tricks
    bool last_ruffs_hearts = false;  // the last seat has trumped hearts before
    bool bid_made = false;
};

std::string Choice(SmallTable& table) {
    return TextOf({ChooseCard(table.State(), table.statics.UserQueue, kOvertrickLimit)});
}

void ExpectChoices(std::initializer_list<Position> positions) {
    for (const Position& position : positions) {
        // Every card of the trick becomes the one-card hand of an earlier seat, and the robot's
        // hand comes next. So H2 S7 H3 puts the robot at seat 3, and an empty trick puts it at
        // seat 0, where it leads.
        SmallTable table(position.trick.split(' ', Qt::SkipEmptyParts) << position.hand, Variant::Spades);
        table.memory.ThrowCardList = CardsOf(position.played);
        if (position.last_ruffs_hearts) table.memory.UserCrossList[3].Add(suit::Hearts);
        table.Play(position.trick);
        // UserQueue points to the robot only after the trick has been played.
        if (position.bid_made) table.players[table.statics.UserQueue].CurrentWin = 5;
        EXPECT_EQ(Choice(table), position.expected) << position.why;
    }
}

TEST(RobotPlay, Leads) {
    // Where no trump is left, the twelve spades played and the S2 in hand make up all thirteen, so
    // the last seat cannot ruff.
    ExpectChoices({
        {"a guarded king is the best suit", "H8", "HK82 C973 S2"},
        {"a small card is lifted", "HJ", "HJ53 S2"},
        {"a bare ace waits for the other honours", "C9", "HA C973"},
        {"a solid master is cashed", "HA", "HAKQJ"},
        {"a beatable singleton goes at once", "HQ", "HQ C973"},
        {"lowest into a ruff", "H3", "H963 S2", "", "", true},
        {"unless no trump is left", "H9", "H963 S2", "", "S3456789TJQKA", true},
        {"no trump before it is broken", "H4", "SAKQJ H4"},
        {"the worst suit once the bid is made", "C9", "HK82 C973", "", "", false, true},
    });
}

TEST(RobotPlay, FollowsSuit) {
    ExpectChoices({
        {"lowest under a ruff", "H5", "HAQ5", "HT S2"},
        {"cheapest winner when last", "HQ", "HAQ5", "HT H2 H3"},
        {"a master", "HK", "HK7", "H2", "HA"},
        {"not into a ruff", "H7", "HK7", "H2", "HA", true},
        {"unless no trump is left", "HK", "HK7", "H2", "HA S23456789TJQKA", true},
        {"ace with king", "HA", "HAK5", "H2"},
        {"a finesse", "HJ", "HAQJ", "HT"},
        {"no finesse against a small card", "H5", "HAQ5", "H2"},
        {"highest once the bid is made", "HK", "HK7", "HA", "", false, true},
    });
}

TEST(RobotPlay, Ruffs) {
    ExpectChoices({
        {"cheaply", "S3", "SAQ3", "H2"},
        {"lowest under a higher ruff", "S5", "S59", "H2 SQ"},
        {"just over the ruff", "S8", "S48J", "H2 S7 H3"},
        {"a finesse against an overruff", "SJ", "SAQJ3", "H2", "", true},
        {"the master against an overruff", "SK", "SK3", "H2", "SA", true},
        {"highest once the bid is made", "S9", "S59", "H2", "", false, true},
    });
}

TEST(RobotPlay, Discards) {
    // In the guard case the played clubs leave only the ace above C7, so C5 is kept to fall under
    // it and the queen of diamonds goes.
    ExpectChoices({
        {"from the longest hopeless suit", "D2", "C94 D872", "H2"},
        {"low suits before honours", "C4", "C94 DQ872", "H2"},
        {"never the guard of a card that will be master", "DQ", "C75 DQ", "H2", "C89TJQK"},
        {"the lower suit among equals", "C3", "C973 D972", "H2"},
        {"a master once the bid is made", "CA", "CA4 D872", "H2", "", false, true},
    });
}

TEST(RobotPlay, FinessesOnlyOnceHoweverOftenItIsAsked) {
    SmallTable table({"H9T CA", "HAQJ5 C2", "H2 C3", "H3 C4"});
    table.rules.GameOwner = table.rules.RealGameOwner = 3;
    table.Play("H9");
    // Asked twice on purpose: a proposal alone must not count as a finesse, only the play of the
    // card does.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(TextOf({ChooseOnline(table.State(), 1)}), "HJ");
    table.Play("HJ H2 H3");
    // Seat 1 leads back, seat 0 wins with CA and returns HT, so seat 1 faces the same finesse
    // again with HAQ5.
    table.Play("C2 C3 C4 CA HT");
    EXPECT_EQ(Choice(table), "HA");
}

// The robot that takes the seat over later has not held back what a person played the same way.
TEST(RobotPlay, OnlyARobotsFinesseIsRemembered) {
    for (const auto& [by_robot, second_time] : {std::pair{true, "HA"}, {false, "HQ"}}) {
        SmallTable table({"H9T CA", "HAQJ5 C2", "H2 C3", "H3 C4"});
        table.rules.GameOwner = table.rules.RealGameOwner = 3;
        table.Play("H9");
        table.Play("HJ", by_robot);
        table.Play("H2 H3");
        table.Play("C2 C3 C4 CA HT");
        EXPECT_EQ(Choice(table), second_time) << "played by a robot: " << by_robot;
    }
}

TEST(RobotPlay, TopTrumpsOpenTheTrumpGateOnlyOffline) {
    SmallTable table({"SAKQ2 H93"});
    table.rules.TrumpStyle = TrumpLead::AceKingQueen;
    // Goes first because ChooseCard below opens the gate as a side effect, and the flag would then
    // hide whether ChooseOnline had done so.
    ChooseOnline(table.State(), 0);
    EXPECT_FALSE(table.rules.FirstTrumpThrow);
    EXPECT_EQ(Choice(table), "H9");
    EXPECT_TRUE(table.rules.FirstTrumpThrow);
}

TEST(RobotPlay, PartnersLeadWithTheSecondHandInMind) {
    SmallTable table({"HK82 C973", "", "D2 H3 S2", "H4 CQ2"}, Variant::Partners);
    EXPECT_EQ(Choice(table), "H8");
    // Seat 2 has no club but holds S2, so a club lead lets it ruff.
    table.players[0].UserCardList = CardsOf("H982 C973", 1);
    EXPECT_EQ(Choice(table), "C9") << "to the partner's ruff";

    SmallTable defence({"", "HK82 C973", "H4 CQ2"}, Variant::Partners);
    defence.statics.UserQueue = 1;
    EXPECT_EQ(Choice(defence), "C9") << "through the open hand's queen";
}

// The table as the client at `local_seat` keeps it: all but the hands by screen position.
MyCard ChoiceOfClient(const TableState& table, int local_seat) {
    Rules rules = table.rules;
    Players players = table.players;
    // Refers to the copied rules and players, so the changes below reach it while those of the
    // table stay as they were.
    const TableState client{rules, table.memory, players, table.statics, local_seat};
    for (int seat = 0; seat < rules.TotalUserCount; ++seat) {
        // Read from the table, not from the copy, whose entries are being overwritten in a new
        // order.
        players[client.PositionOf(seat)].ThinkWin = table.players[seat].ThinkWin;
        players[client.PositionOf(seat)].CurrentWin = table.players[seat].CurrentWin;
    }
    rules.GameOwner = rules.RealGameOwner = client.PositionOf(table.rules.RealGameOwner);
    // Position 2 is the partner, whose contract counts as one's own here, while RealGameOwner
    // still holds the actual position.
    if (rules.GameType == Variant::Partners && rules.GameOwner == 2) rules.GameOwner = 0;
    return ChooseOnline(client, table.statics.UserQueue);
}

// Plays whole hands of every variant and trump style, showing `look` each position with the robot's card.
void PlayHands(int hands, auto look) {
    // The fixed seed and the order of the loops decide every deal, so a change to either changes
    // the digest below.
    QRandomGenerator random(7);
    for (const VariantInfo& info : kVariants) {
        for (const TrumpLead style : {TrumpLead::AfterRuff, TrumpLead::AceKingQueen, TrumpLead::Free}) {
            RobotTable table(info.variant, style);
            for (int hand = 0; hand < hands; ++hand) {
                table.StartHand(random);
                for (int turn = 0; turn < info.seats * info.hand_size; ++turn) {
                    const MyCard card = table.ChooseNext();
                    look(table.State(), card);
                    table.Play(card);
                }
            }
        }
    }
}

TEST(RobotPlay, EveryClientOfARoomProposesTheSameLegalCard) {
    // A failed ASSERT in here leaves only this lambda; PlayHands carries on with the next
    // position.
    PlayHands(20, [](const TableState& table, const MyCard&) {
        const MyCard card = ChoiceOfClient(table, 0);
        ASSERT_TRUE(MayPlay(table, card));
        for (int seat = 1; seat < table.rules.TotalUserCount; ++seat)
            ASSERT_EQ(ChoiceOfClient(table, seat), card);
    });
}

// Clients of different versions meet in one room, so the robots' play must not change by accident.
TEST(RobotPlay, WholeHandsAreLegalAndPlayedAsEver) {
    QCryptographicHash digest(QCryptographicHash::Md5);
    PlayHands(400, [&](const TableState& table, const MyCard& card) {
        ASSERT_TRUE(MayPlay(table, card));
        // One byte per card is enough, as IMG runs from 0 to 51. A single different choice in any
        // hand changes the result.
        digest.addData(QByteArray(1, static_cast<char>(card.IMG)));
    });
    EXPECT_EQ(digest.result().toHex().toStdString(), "5413ac81cf28afb853cc524704abb3b7");
}

}  // namespace
}  // namespace koz
