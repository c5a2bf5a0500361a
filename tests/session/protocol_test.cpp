/*
 * Checks the rules of the room's wire format without running any client. SetStep turns a step into
 * property changes, ReadSteps reads steps back from a live change, and ReadMissedSteps recovers
 * them from the history ring after an absence, or gives the reason why it cannot. The last tests
 * cover fees, awards and shortened names.
 */
#include "session/history.h"
#include "session/room_kinds.h"
#include "session/seating.h"
#include "support/expect.h"
#include "table/lobby_message.h"

namespace koz {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(RoomSchema, ReadsOnlyWholeNumbersInRange) {
    EXPECT_EQ(ToInt(3, 1, 4), 3);
    // The two nearest numbers outside 1 to 4, a fraction, a huge number and other types. Text such
    // as "3" is refused and not converted, and a seat property with such a value counts as no
    // seat.
    const QJsonValue refused[] = {0, 5, 2.5, 1e300, "3", true, QJsonValue::Null, QJsonArray{3}};
    for (const QJsonValue& value : refused) {
        EXPECT_EQ(ToInt(value, 1, 4), std::nullopt);
        EXPECT_EQ(SeatOf({.properties = {{player_key::kSeat, value}}}), kNoSeat);
    }
    EXPECT_EQ(StepOf({{"sp", 500}}), Step::None) << "a local phase is never the room's";
}

TEST(RoomSchema, RecordsKeepTheirWireForm) {
    // Only the sequence is a number on the wire; the step code and the seat are written as text.
    EXPECT_EQ((SenkronHistory{12, Step::Card, "user3_2_14", 3}.ToJson()),
              R"({"S":12,"P":"0","V":"user3_2_14","U":"3"})");
    // "%1" is what QString::arg fills in, so a record built that way would spoil a value
    // containing it.
    const QString exchange = MyStringSerialize{{"user2_1_5", "%1"}}.ToJson();
    EXPECT_EQ(exchange, R"({"Values":["user2_1_5","%1"]})");
    // The exchange is itself JSON inside a JSON record, so its quotes must survive being escaped
    // and read back.
    EXPECT_THAT(*SenkronHistory::FromJson(SenkronHistory{7, Step::Exchange, exchange, 2}.ToJson()),
                FieldsAre(7, Step::Exchange, exchange, 2));

    // Both readers must refuse each of these. The last is a list whose entry is not text, and as a
    // history record it lacks the fields.
    for (const char* bad : {"", "[]", "{", R"({"S":"1","P":"0","V":"","U":"1"})",
                            R"({"S":1,"P":"x","V":"","U":"1"})", R"({"Values":[1]})"}) {
        EXPECT_FALSE(SenkronHistory::FromJson(bad)) << bad;
        EXPECT_FALSE(MyStringSerialize::FromJson(bad)) << bad;
    }
}

TEST(RoomSchema, EveryStepIsCountedEvenWhenUnreadable) {
    // The digit of W3 gives the seat, and 5 is the number the caller assigns to the step.
    EXPECT_THAT(ReadSteps({{"st", 1.5}, {"sp", 1}, {"W3", 8}}, 5),
                ElementsAre(FieldsAre(5, Step::Bid, "8", 3)));
    // X9 comes before X10 by number, though sorted as text X10 would be first.
    EXPECT_THAT(ReadSteps({{"st", 1.5}, {"X10", "b"}, {"X9", "a"}}, 5),
                ElementsAre(Field(&XRpcProc::Value, "a")));
    // A null W1 only clears the old bid and must not be taken for a new one. The "B" of the deal
    // fills the place of the seat.
    EXPECT_THAT(
        ReadSteps({{"st", QJsonValue()}, {"sp", 300}, {"C", "deck"}, {"B", 2}, {"W1", QJsonValue()}}, 5),
        ElementsAre(FieldsAre(5, Step::Deal, "deck", 2)));
    // An unreadable start time still yields a step. If it were skipped, the client's count would
    // fall one behind the room's.
    EXPECT_THAT(ReadSteps({{"st", "soon"}, {"X0", "a"}}, 5),
                ElementsAre(Field(&XRpcProc::ProccesNumber, Step::None)));
    // Without "st" a change is no step and must not be counted.
    EXPECT_THAT(ReadSteps({{"S1", "someone"}}, 5), IsEmpty());
}

// A room after the steps 0 to `newest`; those that `special` leaves out are bids.
Properties RoomAfter(int newest, const std::map<int, Step>& special = {}) {
    Properties room{{room_key::HistorySlot, 0}};
    for (int number = 0; number <= newest; ++number) {
        RoomWrite write;
        write.SetStep(room, {number, special.contains(number) ? special.at(number) : Step::Bid, "0", 1});
        // SetStep reads the room to find the next history slot, so each step's changes have to be
        // merged before the next is written.
        for (const QString& key : write.changes.keys()) room[key] = write.changes[key];
    }
    return room;
}

// Marks `count` steps in a row as cards: first 39 and count 8 give steps 39 to 46.
std::map<int, Step> CardsFrom(int first, int count) {
    std::map<int, Step> cards;
    while (count-- > 0) cards[first++] = Step::Card;
    return cards;
}

TEST(History, GivesTheMissedStepsInOrderAcrossTheRingsEnd) {
    // The 39 steps go round a ring of twelve more than three times, so the four missed ones lie on
    // both sides of its end.
    const Properties room = RoomAfter(38);
    EXPECT_FALSE(room.contains("SR13"));
    const auto numbered = [](int number) { return Field(&SenkronHistory::S, number); };
    EXPECT_THAT(ReadMissedSteps(room, 34).steps,
                ElementsAre(numbered(35), numbered(36), numbered(37), numbered(38)));
    // A client that has taken no step yet must still get step 0.
    EXPECT_THAT(ReadMissedSteps(RoomAfter(0), kNoSequence).steps, ElementsAre(numbered(0)));
}

TEST(History, TurnsAwayWhoeverMissedTooMuch) {
    Properties spoilt = RoomAfter(46);
    // Slot 8 holds one of the steps after 40, so the reader is bound to meet it.
    spoilt["SR8"] = "{";
    Properties ahead = RoomAfter(46);
    // The room claims step 47 while the ring ends at 46.
    ahead[room_key::Sequence] = 47;
    // The ring holds twelve steps: from 34 to 46 are just twelve, from 33 are thirteen. Cards have
    // a lower limit, so nine of them are refused although the ten steps after 36 would fit. Two
    // deals mean that a whole hand went by.
    const std::tuple<const char*, Properties, int, int> cases[] = {
        {"a new room", RoomAfter(kNoSequence), kNoSequence, kNoMessage},
        {"nothing", RoomAfter(46), 46, kNoMessage},
        {"the whole ring", RoomAfter(46), 34, kNoMessage},
        {"more than the ring", RoomAfter(46), 33, lobby_message::TurnPassedTwice},
        {"eight cards", RoomAfter(46, CardsFrom(39, 8)), 36, kNoMessage},
        {"nine cards", RoomAfter(46, CardsFrom(38, 9)), 36, lobby_message::TurnPassedTwice},
        {"two deals", RoomAfter(46, {{41, Step::Deal}, {45, Step::Deal}}), 40, lobby_message::HandMovedOn},
        {"an unreadable entry", spoilt, 40, lobby_message::TableBroken},
        {"a step beyond the ring", ahead, 40, lobby_message::TableBroken},
    };
    for (const auto& [missed, room, last_taken, refusal] : cases) {
        EXPECT_EQ(ReadMissedSteps(room, last_taken).refusal, refusal) << missed;
    }
}

TEST(RoomKinds, FeesAndAwardsFollowFromTheAward) {
    EXPECT_EQ(GetMyEntryScore(1600), 500);
    // The fee is the award divided by 3.2 with the fraction dropped: 2600 gives 812.5 and so 812.
    EXPECT_EQ(GetMyEntryScore(2600), 812);
    EXPECT_EQ(GetMyEntryScore(100000), 31250);
    // Indexed by place. The first gets the whole award, the next three a quarter, an eighth and a
    // sixteenth, with 62.5 cut to 62. Places 0 and 5 are out of range and get nothing.
    const int by_place[] = {0, 1000, 250, 125, 62, 0};
    for (int place = 0; place < std::ssize(by_place); ++place)
        EXPECT_EQ(GetMyWinAwards(place, 1000), by_place[place]);
}

TEST(Seating, ShortensNamesForTheRoomList) {
    // A single word may have eleven characters; a longer one keeps ten and a dot. A second word is
    // cut to two letters even if the name is short, and an empty one is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"Abdurrahman", "Abdurrahman"},
        {"Abdurrahmanx", "Abdurrahma."},
        {"Can Kaya", "Can Ka."},
        {"Mehmet Kayas", "Mehmet Ka."},
        {"A ", "A "},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ShortSeatName(name), expected);
}

}  // namespace
}  // namespace koz
