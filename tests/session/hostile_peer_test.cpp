/*
 * Seats two clients at a table for three and lets the second write room properties directly, past
 * its own game logic. A write passes from WriteStep through the room to both clients, whose tables
 * must then either stay as they were or end with the message that the table is broken. Tests of
 * single moves first hold the honest player's turn in the right phase, since ExpectRefused needs
 * that turn to be still open.
 */
#include "session_fixture.h"

namespace koz {
namespace {

// Two players at a table of three. The second one's client writes whatever the test says.
class HostilePeer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_OK(party_.Seat(kRandomThreeSeats, 2));
        // A high bid, meant to win the honest player the auction and with it the trump and
        // exchange turns held below.
        Honest().Hands.Bid = 12;
    }

    OnlinePlayer& Honest() { return party_[0]; }
    RoomClient& Rogue() { return RoomsOf(party_[1]); }

    // The room takes it as its next step.
    void WriteStep(Step code, const Properties& keys) {
        const Properties& room = Rogue().CurrentRoom().properties;
        RoomWrite write{{{room_key::StartTime, Rogue().NetworkTime()}}};
        // Takes the next number, so a room at 6 gets step 7. The sequence is thus in order, and a
        // refusal must be due to the content.
        write.SetStep(room, {room[room_key::Sequence].toInt() + 1, code});
        // The given keys are laid on last and can replace what SetStep wrote: {"sp", 700}
        // overrides the step code, and a null "st" overrides the start time.
        for (const QString& key : keys.keys()) write.changes[key] = keys[key];
        Rogue().SetRoomProperties(write.changes);
        Settle(party_);
    }

    // In the honest player's turn, each is refused by both tables, and the hand then goes on.
    void ExpectRefused(Step phase, const std::vector<Properties>& moves) {
        // One snapshot serves both tables, so this also demands that they agree with each other.
        const TableSnapshot before = TableOf(Honest());
        for (const Properties& move : moves) {
            WriteStep(phase, move);
            for (const OnlinePlayer& player : party_.Players()) {
                // A refused move must not end the table either, and TableOf needs one to look at.
                ASSERT_TRUE(player.Table());
                EXPECT_EQ(TableOf(player), before) << move.keys().join(' ').toStdString();
            }
        }
        // The honest player is held back until now. If any of the moves had used up its turn, the
        // table would not change within the ten seconds.
        Honest().Plays = true;
        ASSERT_OK(party_.RunUntil([&] { return TableOf(Honest()) != before; }, 10));
    }

    Party party_;
};

// Writes the cards as the JSON list of object names that the exchange step carries, without
// checking their number or owner, so that the tests can build wrong ones.
Properties Burial(const Cards& cards) {
    MyStringSerialize exchange;
    for (const MyCard& card : cards) exchange.Values << CardObjectName(card);
    return {{room_key::Exchange, exchange.ToJson()}};
}

TEST_F(HostilePeer, BadMovesOfEveryKindAreRefusedAndTheHandGoesOn) {
    ASSERT_OK(HoldTurn(party_, Honest(), Step::BiddingBegins));
    // The digit in a key is the seat, so W1 is the honest player's bid, while W2 and W4 bid for
    // seats that are not in turn. The others have a wrong type or value, a key of another phase,
    // or a spoilt step code or start time.
    ExpectRefused(Step::Bid, {{{"W1", "8"}},
                              {{"W1", 17}},
                              {{"W1", -3}},
                              {{"W1", 8.5}},
                              {{"W2", 8}},
                              {{"W4", 8}},
                              {{"J1", 1}},
                              {{"T", 99}, {"Y", -7}},
                              {{"st", "now"}},
                              {{"sp", 100}},
                              {{"sp", 700}},
                              {{"sp", 200}, {"st", QJsonValue()}}});

    ASSERT_OK(HoldTurn(party_, Honest(), Step::Trump));
    // 0 and 5 lie just outside the four suits, and W1 belongs to the bidding, which is over.
    ExpectRefused(Step::Trump, {{{"J1", 0}}, {{"J1", 5}}, {{"J1", "Kupa"}}, {{"W1", 13}}});

    ASSERT_OK(HoldTurn(party_, Honest(), Step::Exchange));
    // Copied before the writes. The other player's cards are needed again in the card phase below.
    const Cards own = TableOf(Honest()).seats[0].hand, other = TableOf(Honest()).seats[1].hand;
    // After the two unreadable values come three cards only, then four with one twice, then one
    // and finally four from another hand.
    ExpectRefused(Step::Exchange, {{{"GR", 4}},
                                   {{"GR", "{"}},
                                   Burial({own[0], own[1], own[2]}),
                                   Burial({own[0], own[1], own[2], own[2]}),
                                   Burial({own[0], own[1], own[2], other[0]}),
                                   Burial({other[0], other[1], other[2], other[3]})});

    ASSERT_OK(HoldTurn(party_, Honest(), Step::Card));
    // Names the honest player's seat but a card that another seat holds, so a check of the seat
    // alone would let it through.
    const QString not_held = CardObjectName(1, other[0].Type, other[0].Value);
    ExpectRefused(Step::Card, {{{"X0", CardObjectName(other[0])}},
                               {{"X0", not_held}},
                               {{"X0", "user4_1_5"}},
                               {{"X0", "Main Camera"}},
                               {{"X0", true}}});
}

TEST_F(HostilePeer, NonsenseInPlayerPropertiesAndCallsIsIgnored) {
    // One value of each awkward kind: a whole number, a negative one, one beyond any integer,
    // text, a boolean and null.
    const QJsonValue nonsense[] = {4, -9, 1e99, "x", true, QJsonValue::Null};
    for (const Step phase : {Step::Countdown, Step::BiddingBegins}) {
        ASSERT_OK(party_.RunUntil(phase));
        for (const QJsonValue& value : nonsense) {
            Rogue().SetPlayerProperties({{"C", value}, {"F", value}, {"IMG", value}, {"R", value}});
            for (const QString& call : {remote_call::Chat, remote_call::Blocked, remote_call::KickIdleTwice,
                                        remote_call::KickByOwner, remote_call::KeepRoom}) {
                Rogue().CallAll(call, {value, value});
                Rogue().CallAll(call, {});
            }
            Rogue().SetPlayerProperties({{"UserStayNumber", value}});
            // Puts the second player's seat number back before the next round, so that each value
            // is tried on a seated player.
            Rogue().SetPlayerProperties({{"UserStayNumber", 2}});
            Settle(party_);
        }
    }
    // The proof that nothing stuck: the hand still gets as far as the honest player's card.
    ASSERT_OK(HoldTurn(party_, Honest(), Step::Card));
}

TEST_F(HostilePeer, ABadDealEndsTheTableWithAMessage) {
    WriteStep(Step::CountdownOver, {{"st", QJsonValue()}, {"N", 77}});  // The honest deal now loses.
    WriteStep(Step::Deal, {{"st", QJsonValue()}, {"C", "1_1_2_"}, {"B", 0}});
    for (const OnlinePlayer& player : party_.Players())
        ASSERT_OK(IsTold(party_, player, lobby_message::TableBroken, 5));
}

// Even with a whole deck: a hand is never dealt again while its cards are being played.
TEST_F(HostilePeer, SoDoesADealInTheMiddleOfAHand) {
    ASSERT_OK(HoldTurn(party_, Honest(), Step::Card));
    // The room's own deck is written back unchanged, so only the moment of the deal can be at
    // fault.
    const QJsonValue deck = Rogue().CurrentRoom().properties.value(room_key::Deck);
    WriteStep(Step::Deal, {{"st", QJsonValue()}, {room_key::Deck, deck}, {"B", 0}});
    for (const OnlinePlayer& player : party_.Players())
        ASSERT_OK(IsTold(party_, player, lobby_message::TableBroken, 5));
}

TEST_F(HostilePeer, SoDoesASequenceNumberOutOfTurn) {
    // The number jumps without any step to go with it, so the clients cannot tell what they
    // missed.
    Rogue().SetRoomProperties({{room_key::Sequence, 1000}});
    ASSERT_OK(IsTold(party_, Honest(), lobby_message::TableBroken, 5));
}

TEST_F(HostilePeer, AndATableThatCanNeverDealIsGivenUp) {
    // The limit is 100 seconds instead of 5, because the table is given up for the deal that never
    // comes and not at the write itself.
    Rogue().SetRoomProperties({{room_key::DealCount, "many"}});
    ASSERT_OK(IsTold(party_, Honest(), lobby_message::TableBroken, 100));
}

}  // namespace
}  // namespace koz
