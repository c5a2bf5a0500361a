/*
 * Plays online matches through the party harness and checks that the clients agree, that the
 * awards are right and that people who cannot pay leave. A test deals, bends scores, coins or the
 * number of hands in a client's memory, switches playing on and waits for a condition within a
 * time limit. InitilazeStartNewGame is awaited as the sign that a hand has been dealt, and
 * IsUserReady turning false as the end of a match.
 */
#include "core/scoring.h"
#include "online_fixture.h"
#include "table/lobby_message.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

// What a client holds after a step, and what it would play if the turn ran out now.
QString Outlook(GameControllerOnline& table) {
    QString text = SnapshotOf(table).ToText();
    if (!table.InitilazeStartNewGame) return text;
    const int seat = table.MyRoundTimer->UserRealQueue;
    if (table.IsBeginGame) return text + CardObjectName(*table.Forced.Card(seat));
    return text + QString("bid %1, trump %2").arg(table.Forced.Bid(seat)).arg(table.Forced.Trump(seat));
}

// People take every seat of a custom room, and two of a random one, where robots play the others.
class WholeMatch : public OnlineTable, public testing::WithParamInterface<RoomKind> {
protected:
    // Must be called after Deal, when each player has a table. The first client to apply a step
    // stores its outlook under the step's id, and emplace leaves that entry alone for later ones.
    // If client 0 applies step 7 first, client 1 is then held against the text of client 0.
    void CompareEveryStep() {
        for (OnlinePlayer& player : party_.Players()) {
            StepQueue& queue = player.Session()->Queue;
            queue.Refused.Listen(&player,
                                 [](const XRpcProc& step) { ADD_FAILURE() << "refused " << step.Id; });
            queue.Applied.Listen(&player, [this, &player](const XRpcProc& step) {
                const std::string outlook = Outlook(*player.Table()).toStdString();
                EXPECT_EQ(outlook, outlooks_.emplace(step.Id, outlook).first->second) << "step " << step.Id;
                // Rows are kept only while the match runs, so the last copy survives its end,
                // after which the table starts again without scores.
                if (player.Table()->IsUserReady) rows_[&player] = player.Table()->MyCardMemory.MyScoreTable;
            });
        }
    }

    std::map<int, std::string> outlooks_;
    std::map<const OnlinePlayer*, ScoreRows> rows_;
};

TEST_P(WholeMatch, IsTheSameOnEveryClientPaysItsAwardsAndIsFollowedByAnother) {
    const RoomKind kind = GetParam();
    ASSERT_OK(Deal(kind.variant, kind.custom ? kind.Seats() : 2, kind.custom));
    CompareEveryStep();
    for (OnlinePlayer& player : party_.Players()) {
        player.Table()->GameCountsOnlineIhale = 2;
        if (kind.variant == Variant::Spades) player.Hands.Bid = 2;
    }
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return Table(0).CustomMyGameCount == 1; }, 300));
    ASSERT_OK(party_.RunUntil([&] { return Table(0).InitilazeStartNewGame; }));
    EXPECT_EQ(Table(0).Statics.SideUser, 1);
    EXPECT_EQ(Phone(0).Text("CurrentGame"), "2/2");

    ASSERT_OK(party_.RunUntil([&] { return !Table(0).IsUserReady; }, 2000));
    EXPECT_TRUE(Phone(0).Shown("WinnerPanel"));
    // Copied now, because the listeners go on writing to rows_ once the next match starts.
    const auto final_rows = rows_;
    ASSERT_OK(party_.RunUntil([&] { return Everybody(&MatchTable::InitilazeStartNewGame); }));

    for (const OnlinePlayer& player : party_.Players()) {
        // Index 0 is passed for every player, whatever the seat, so row 0 of each client's rows is
        // taken as its own player.
        const int place = GetMyRoomRanking(final_rows.at(&player), 0, kind.Seats());
        std::vector<QJsonObject> awards = party_.ScoreLog(player);
        // RemoveBegin entries are not awards. Exactly one entry must remain, which catches an
        // award that is paid twice or not at all.
        std::erase_if(awards, [](const QJsonObject& entry) { return entry["proc"] == "RemoveBegin"; });
        ASSERT_EQ(awards.size(), 1U);
        EXPECT_EQ(awards[0]["proc"], "GameWinnerSt" + QString::number(place));
        EXPECT_EQ(awards[0]["val"].toVariant().toInt(), AwardFor(kind, place, player.Table()->MaxRoomAward));
        EXPECT_GT(player.Hands.CardsPlayed, 0);
        EXPECT_EQ(player.Table()->HandsScored(), 0);
    }
}

std::vector<RoomKind> EveryTable() {
    std::vector<RoomKind> cases;
    for (const VariantInfo& info : kVariants) {
        for (const bool custom : {false, true}) cases.push_back({info.variant, custom});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, WholeMatch, testing::ValuesIn(EveryTable()),
                         [](const auto& test) { return test.param.Scene().toStdString(); });

TEST(Awards, FollowThePlaceAndTheKindOfTable) {
    using enum Variant;
    const std::vector<std::pair<RoomKind, std::vector<int>>> cases{
        {{Auction, true}, {1600, 400, 200, 100}},   {{Spades, false}, {1600, 400, 200, 100}},
        {{ThreeSeats, false}, {1600, 400, 200}},    {{ThreeSeats, true}, {1600, 200, 100}},
        {{Partners, false}, {1600, 400, 200, 100}}, {{Partners, true}, {1600, 200, 200, 100}}};
    for (const auto& [kind, awards] : cases) {
        for (int place = 1; place <= std::ssize(awards); ++place)
            EXPECT_EQ(AwardFor(kind, place, 1600), awards[place - 1]) << kind.Scene().toStdString() << place;
    }
    // The award of a place need not shrink with the room's: fourth place gets 100 where the room
    // award is 1600, but 200 where it is 10.
    EXPECT_EQ(AwardFor({Partners, true}, 4, 10), 200);
}

// The first client has not yet heard that the player of the third seat has left for good, and sees the seat
// away; the second has, and sees a robot. The robot plays the seat on both, and both note its ducks alike.
TEST_F(OnlineTable, TheDucksOfASeatDoNotHangOnTheNewsOfItsPlayer) {
    ASSERT_OK(Deal(Variant::Auction, 2));
    constexpr int kSeat = 2;
    const auto not_heard_yet = [this] {
        CardMemory& memory = Table(0).MyCardMemory;
        memory.UserTypeList[kSeat] = memory.UserTypeListReal[kSeat] = SeatKind::Player;
        memory.UserIsActivtyList[kSeat] = true;
    };
    not_heard_yet();
    // Repeated after each Deal step, so that the outdated view is in place for the following hand
    // even if the deal writes the seats anew.
    party_[0].Session()->Queue.Applied.Listen(&party_[0], [&](const XRpcProc& step) {
        if (step.ProccesNumber == Step::Deal) not_heard_yet();
    });
    std::map<int, std::string> ducks;
    int seat_ducked = 0;
    for (OnlinePlayer& player : party_.Players()) {
        player.Session()->Queue.Applied.Listen(&player, [&](const XRpcProc& step) {
            const DuckMemory& noted = player.Table()->MyCardMemory.UserYawnList;
            EXPECT_EQ(noted.ToText(), ducks.emplace(step.Id, noted.ToText()).first->second)
                << "step " << step.Id;
            // Adds up over steps and clients, so one duck is counted many times; only whether the
            // sum is above zero matters.
            for (const int leader : {0, 1, 3})
                for (const int suit : kSuits) seat_ducked += noted.Has(leader, kSeat, suit);
        });
    }
    for (OnlinePlayer& player : party_.Players()) player.Table()->GameCountsOnlineIhale = 20;
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return seat_ducked > 0 || HasFailure(); }, 3000));
}

TEST_F(OnlineTable, AMatchGoesOnUntilSomebodyLeadsAndWhoCannotPayForTheNextLeaves) {
    ASSERT_OK(PlayTwoHandsOfATiedMatch());

    Table(0).MyCardMemory.MyScoreTable[1].Value[0] = 100;
    party_.SetCoins(party_[0], 0);
    ASSERT_OK(party_.RunUntil([&] { return !Table(0).IsUserReady; }, 300));
    EXPECT_EQ(Phone(0).Text("WinnerText"), "Kazanan : " + Table(0).At(1).Name);
    const QString too_few = *lobby_message::TextOf(lobby_message::TooFewCoins);
    ASSERT_OK(party_.RunUntil([&] { return party_[0].Messages.contains(too_few); }, 15));
    EXPECT_FALSE(party_[0].Table());
}

TEST_F(OnlineTable, WhoseAwardMakesUpJustTheNextFeeStays) {
    ASSERT_OK(PlayTwoHandsOfATiedMatch());
    // The fee is taken on the phone, and five seconds later in the user record.
    ASSERT_OK(party_.RunUntil([&] { return party_[0].Session()->Coins.isPenaltyPointControl; }, 60));
    // The later charge has to be over before the coins are set below, or it would be taken from
    // the new balance. The hand count then confirms that the match is still running in its third
    // hand.
    party_.Run(6);
    ASSERT_EQ(Table(0).HandsScored(), 2);

    // No hand can close the gap, so seat 0 ends second and wins 400.
    Table(0).MyCardMemory.MyScoreTable[0].Value[0] = 50;
    Table(0).MyCardMemory.MyScoreTable[1].Value[0] = 200;
    // The balance is short of the fee by exactly the award for second place. With a fee of 500 it
    // would be 100, and 100 + 400 = 500 just pays, so the comparison with the fee must admit
    // equality.
    party_.SetCoins(party_[0], GetMyEntryScore(Table(0).MaxRoomAward) - 400);
    ASSERT_OK(party_.RunUntil([&] { return !Table(0).IsUserReady; }, 300));
    party_.Run(15);
    ASSERT_TRUE(party_[0].Table());
    EXPECT_EQ(Phone(0).Statics().Coin, GetMyEntryScore(Table(0).MaxRoomAward));
}

TEST_F(OnlineTable, WhoCannotPayLeavesAlsoWhenTheNextMatchIsDealtFirst) {
    ASSERT_OK(Deal(Variant::Auction, 1));
    Table(0).GameCountsOnlineIhale = 1;
    // Far enough below zero that an award of 1600 would still leave -400.
    party_.SetCoins(party_[0], -2000);
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil(
        [&] { return !Table(0).IsUserReady && Clock(0).NowProccess == Step::Countdown; }, 600));
    // A short countdown brings the deal before the player has been sent away, which the next wait
    // confirms by the dealt table.
    Clock(0).SecondsPerTurn = 1;  // As when the room fills up.
    ASSERT_OK(party_.RunUntil([&] { return Table(0).InitilazeStartNewGame; }, 5));
    const QString too_few = *lobby_message::TextOf(lobby_message::TooFewCoins);
    ASSERT_OK(party_.RunUntil([&] { return party_[0].Messages.contains(too_few); }, 15));
    EXPECT_FALSE(party_[0].Table());
}

TEST_F(OnlineTable, AKingHandEndsTheMatch) {
    ASSERT_OK(Deal(Variant::Auction, 1));
    ASSERT_OK(Bid({{0, 13}}));
    ASSERT_OK(party_.RunUntil(Step::Trump));
    Table(0).MyUIManager->ShowKingPanel();
    ASSERT_OK(Phone(0).Tap("King"));
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return !Table(0).IsUserReady; }, 300));
    // One hand has ended the match, although the number of hands was not lowered here.
    EXPECT_EQ(Table(0).CustomMyGameCount, 1);
    EXPECT_EQ(Phone(0).Text("WinnerText"), "Kaybettiniz");
}

TEST_F(OnlineTable, ARoomWithUnusableRulesIsLeftWithAMessage) {
    const RoomKind kind{Variant::Partners, false};
    ASSERT_OK(party_.Seat(kind, 1));
    EXPECT_EQ(Phone(0).Settings().GetInt(kCarouselPageKey), 3);
    const std::vector<Properties> broken{{{"G", 0}}, {{"G", 7}, {"L", 9}}, {{"L", 0}, {"P", "much"}}};
    OnlinePlayer& newcomer = party_.Arrive();
    const QString told = *lobby_message::TextOf(lobby_message::LostWhileEntering);
    for (const Properties& keys : broken) {
        party_[0].Session()->Rooms.SetRoomProperties(keys);
        // An old message would satisfy the wait at once, because the newcomer has no table at the
        // start of a round either.
        newcomer.Messages.clear();
        newcomer.Wish = kind;
        ASSERT_OK(party_.RunUntil([&] { return !newcomer.Table() && newcomer.Messages.contains(told); }, 10));
    }
}

}  // namespace
}  // namespace koz
