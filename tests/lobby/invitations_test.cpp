/*
 * Follows an invitation from the friends panel to the box that the friend sees and on to the
 * shared table. InvitationTest uses two live clients and accepts from the room list, another
 * table, a running match and an offline game. PopUpTest has one client and writes invitations and
 * requests straight to the server, to check which boxes appear, in which order and how often.
 * Boxes show one at a time and the invite button rests after use, so the lengths of the waits are
 * part of what is tested.
 */
#include "online_table/game_controller_online.h"
#include "platform/room_client.h"
#include "session/my_server.h"
#include "social_fixture.h"
#include "table/scene_names.h"

namespace koz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ayşe waits at her own table with the friends panel open; her friend Elif is in the lobby.
class InvitationTest : public SocialTest {
protected:
    // Ayşe can only invite friends from her panel, so the friendship is stored before a test opens
    // it.
    void SetUp() override { Befriend(Id(ayse), Id(elif)); }

    // `hands_row` as for CreateRoom.
    Outcome OpenTable(Variant variant = Variant::Auction, int hands_row = 0) {
        // The first step that fails ends the set-up and its outcome is passed on, so the test
        // reports the real cause.
        if (const Outcome created = CreateRoom(ayse, variant, 1600, hands_row); !created) return created;
        if (const Outcome ready = GetReady(ayse); !ready) return ready;
        return Tap(ayse, {"InviteFriendButton"});
    }
    // Elif is the only friend, so the first button of this name is hers.
    Outcome Invite() { return Tap(ayse, {"FriendBoxInviteRoom"}); }
    bool SitTogether() {
        const auto together = [this] {
            // The scene alone would also match two different tables of one variant, so the room's
            // name has to agree as well.
            return elif.Scene() == ayse.Scene() && RoomOf(elif).name == RoomOf(ayse).name;
        };
        return elif.WaitUntil(together);
    }
    static const Room& RoomOf(const Player& player) { return GatewayOf(player).Rooms().CurrentRoom(); }

    Player& ayse = Arrive(LoginProvider::Facebook);
    Player& elif = Arrive(LoginProvider::Google);
};

TEST_F(InvitationTest, ASecondInvitationCanBeAnsweredAndLeadsFromTheRoomListToTheTable) {
    ASSERT_OK(OpenTable(Variant::Spades, 1));
    ASSERT_OK(OpenRoomList(elif, Variant::Auction));
    ASSERT_OK(Invite());
    // Five hands, so that neither number could stand for the other; the form offers +3 sides.
    EXPECT_EQ(PopUp(elif), "Ayşe Yılmaz - Davet Gönderdi! | Koz Maça - 1.600 | 5 EL - Koz Kesmeli - Yan +3");
    ASSERT_OK(Tap(elif, {"QDeclineFriendButton"}));
    EXPECT_FALSE(Invite()) << "the button rests for six seconds";

    ayse.Wait(4);
    // The second box must have working buttons although the first was declined.
    ASSERT_OK(Invite());
    EXPECT_TRUE(elif.Find("QDeclineFriendButton")->IsInteractable());
    ASSERT_OK(elif.Tap("QAcceptFriendButton"));
    ASSERT_TRUE(SitTogether());

    // Lets the button's rest run out, so that the invitation really is sent and only Elif's client
    // can hold it back.
    ayse.Wait(6);
    ASSERT_OK(Invite());
    EXPECT_EQ(PopUp(elif), "") << "she sits in that room already";
}

TEST_F(InvitationTest, AcceptingAtAnotherTableAsksAsTheLeaveButtonDoes) {
    ASSERT_OK(CreateRoom(elif, Variant::Partners));
    ASSERT_OK(OpenTable());
    const auto coins = elif.Statics().Coin;
    ASSERT_OK(Invite());
    EXPECT_EQ(PopUp(elif), "Ayşe Yılmaz - Davet Gönderdi! | İhale - 1.600 | 3 EL - Koz Kesmeli");
    ASSERT_OK(Tap(elif, {"QAcceptFriendButton"}));
    EXPECT_EQ(elif.Text("PrompText"), "Odadan Ayrılmak İstediğinizden Emin Misiniz?");
    ASSERT_OK(elif.Tap("PromptYes"));
    ASSERT_TRUE(SitTogether());
    // Leaving a table that still waits for players costs nothing.
    EXPECT_EQ(elif.Statics().Coin, coins);
}

// Elif's table starts while she reads a friend request, so the invitation behind it comes during the match.
TEST_F(InvitationTest, AcceptingAtARunningTableCostsTheLeavePenaltyOrIsCalledOff) {
    ASSERT_OK(OpenTable());
    // No comes first because Elif then stays and can return to the lobby for the second round. Yes
    // ends at Ayşe's table.
    for (const QString answer : {"PromptNo", "PromptYes"}) {
        ASSERT_OK(CreateRoom(elif, Variant::ThreeSeats));
        ASSERT_OK(GetReady(elif));
        std::vector<Player*> others{&Arrive(LoginProvider::Guest), &Arrive(LoginProvider::Guest)};
        for (Player* other : others) ASSERT_OK(JoinFirstRoom(*other, Variant::ThreeSeats));
        // The second guest is not made ready yet, so the match cannot start before both boxes are
        // on their way.
        ASSERT_OK(GetReady(*others[0]));
        if (!ayse.Shown("FriendListBox")) ASSERT_OK(Tap(ayse, {"InviteFriendButton"}));
        // The sender is named after the answer, so each round has a new request and not a repeat
        // of the last. Its box comes first and holds the invitation back.
        StoreRequest(elif, answer);
        ASSERT_OK(Invite());
        // The last player to get ready starts the match while the request is still showing.
        ASSERT_OK(GetReady(*others[1]));
        const auto* table = elif.Component<GameControllerOnline>();
        ASSERT_TRUE(elif.WaitUntil([&] { return table->IsUserReady && PopUp(elif).contains("Davet"); }, 15));
        // Taken once the match is running, so that the comparison below measures the penalty
        // alone.
        const auto charged = elif.Statics().Coin;
        ASSERT_OK(Tap(elif, {"QAcceptFriendButton"}));
        EXPECT_EQ(PlainText(elif.Text("PrompText")), "-500 Ceza puanı uygulanacaktır. Emin misiniz?");
        ASSERT_OK(Tap(elif, {answer}));
        elif.Wait(5);
        EXPECT_EQ(elif.Statics().Coin, charged - (answer == "PromptYes" ? 500 : 0)) << answer.toStdString();
        if (answer == "PromptYes") {
            EXPECT_TRUE(SitTogether());
            continue;
        }
        EXPECT_EQ(elif.Scene(), scene::OnlineTable(Variant::ThreeSeats, true)) << "she stays";
        elif.Back();
        ASSERT_OK(Tap(elif, {"LeaveRoomButton", "PromptYes"}));
        ASSERT_TRUE(elif.WaitScene(scene::Lobby));
        // Time in which a kept invitation would have taken her to Ayşe's room.
        elif.Wait(3);
        EXPECT_FALSE(GatewayOf(elif).Rooms().InRoom()) << "the invitation is forgotten";
    }
}

TEST_F(InvitationTest, AcceptingInAnOfflineGameSignsInAgainAndJoins) {
    ASSERT_OK(OpenTable());
    ASSERT_OK(Tap(elif, {"OfflineButton", "PromptYes", "ihaleButton"}));
    ASSERT_EQ(elif.Scene(), scene::OfflineTable(Variant::Auction));
    ASSERT_OK(Invite());
    ASSERT_OK(elif.Tap("QAcceptFriendButton"));
    // Waits through the new sign-in as well as the joining.
    EXPECT_TRUE(SitTogether());
}

TEST_F(InvitationTest, AMatchClosesThePanelAndKeepsInvitationsAway) {
    ASSERT_OK(OpenTable(Variant::ThreeSeats));
    std::vector players{&ayse, &elif, &Arrive(LoginProvider::Guest)};
    for (Player* other : {players[1], players[2]}) ASSERT_OK(JoinFirstRoom(*other, Variant::ThreeSeats));
    ASSERT_TRUE(ayse.WaitUntil([&] {
        // Tapped for all three on every check, with the outcomes ignored, because a player who is
        // ready already may have no such button.
        for (Player* player : players) player->Tap("IsReadyButton");
        return ayse.Component<MyServer>()->Clock->NowProccess == Step::Bid;
    }));
    EXPECT_FALSE(ayse.Shown("FriendListBox"));

    // Written directly, since Ayşe's panel is closed during the match.
    StoreInvitation(elif, "can");
    EXPECT_THAT(WatchPopUps(elif, 2), IsEmpty());
}

TEST_F(InvitationTest, AFriendWhoCannotPayOrIsNoFriendAnyMoreIsNotInvited) {
    const QString coins = db::Path(db::kPresence, Id(elif), user_key::kCoin);
    // One short of the 500 that a room of 1,600 costs to enter.
    world.Server().Write(coins, 499);
    ASSERT_OK(OpenTable());
    ASSERT_OK(Invite());
    EXPECT_EQ(ayse.Text("StatusText"), "Bu odaya 500 puana sahip kullanıcıları davet edebilirsiniz!");

    world.Server().Write(coins, 500);
    // The panel is opened again so that it shows the new balance.
    ASSERT_OK(Tap(ayse, {"ClosedButtonProgressBar", "FriendListBoxClose", "InviteFriendButton"}));
    // Removed while the panel is open, so its button is still there. Tapping it then changes the
    // button to its waiting text, but no invitation may be written.
    world.Server().Write(db::kFriends, QJsonValue::Null);
    ASSERT_OK(Invite());
    EXPECT_EQ(ayse.Text("FriendBoxInviteRoom"), "Bekle");
    EXPECT_TRUE(world.Server().Read(db::kInvitations).isNull());
}

class PopUpTest : public SocialTest {
protected:
    Player& ayse = Arrive(LoginProvider::Facebook);
};

TEST_F(PopUpTest, BoxesComeOneAtATimeAndUnreadableOnesAreSkipped) {
    // Each record spoils one field of an otherwise readable invitation: numbers out of range, an
    // empty room name, or text where a number belongs.
    const std::vector<QJsonObject> unreadable{{{"gametype", "5"}},          {{"trumptype", "-1"}},
                                              {{"roomcoin", "9999999999"}}, {{"roomname", ""}},
                                              {{"handcount", "<size=9>"}},  {{"maxsidecount", "x"}}};
    // Stored before the good one, so a box for any of them would show up in the first watch.
    for (size_t index = 0; index < unreadable.size(); ++index)
        StoreInvitation(ayse, QString("bad%1").arg(index), unreadable[index]);
    StoreInvitation(ayse, "x",
                    {{"sendername", "<size=99>Abdurrahman"}, {"gametype", "3"}, {"trumptype", "2"}});
    // The short gaps between the records fix the order in which they arrive.
    ayse.Wait(0.3);
    StoreRequest(ayse, "Ali");
    ayse.Wait(0.3);
    StoreRequest(ayse, "Bad", {{"coin", QJsonValue::Null}});
    ayse.Wait(0.3);
    // A request that is already accepted is announced as a new friend, not as a question.
    StoreRequest(ayse, "Can", {{"isaccepted", 1}});

    // The first box stands alone during this watch, although two more are waiting. The name is cut
    // to two letters, and its tag is shown as text.
    EXPECT_THAT(WatchPopUps(ayse, 4.9),
                ElementsAre("<size=99>Ab. - Davet Gönderdi! | Gömmeli - 1.600 | 7 EL - Herkes"));
    ayse.Wait(0.7);
    EXPECT_THAT(WatchPopUps(ayse, 13),
                ElementsAre("Yeni Arkadaşlık İsteği | Ali | 12.345", "Arkadaş Ekledin | Can | 12.345"));

    // With the newer ones gone, the listener hears of Ali's request again.
    for (const char* newer : {"Can", "Bad"}) Store(db::kFriendRequests, Id(ayse), newer, {});
    EXPECT_THAT(WatchPopUps(ayse, 2), IsEmpty());
}

// A request accepted on this phone that comes back into the listener's view is announced once only.
TEST_F(PopUpTest, ARequestAcceptedHereIsNotAnnouncedAgain) {
    StoreRequest(ayse, "Ali");
    ayse.Wait(1.5);
    ASSERT_OK(Tap(ayse, {"QAcceptFriendButton"}));
    EXPECT_EQ(PopUp(ayse), "Arkadaş Ekledin | Ali | 12.345");
    ayse.Wait(7);
    StoreRequest(ayse, "Bob");
    ayse.Wait(0.5);
    // Taking Bob's request away brings Ali's accepted one back to the listener. Bob's own box is
    // already on its way and still appears.
    Store(db::kFriendRequests, Id(ayse), "Bob", {});
    EXPECT_THAT(WatchPopUps(ayse, 14), ElementsAre("Yeni Arkadaşlık İsteği | Bob | 12.345"));
}

TEST_F(PopUpTest, AnInvitationToARoomThatIsGoneGivesTheLobbyBack) {
    // The second round shows that the first failure did not leave the box or the lobby blocked.
    // Creating a room afterwards proves that the lobby works.
    for (int round = 0; round < 2; ++round) {
        StoreInvitation(ayse, "can");
        ayse.Wait(1.5);
        ASSERT_OK(Tap(ayse, {"QAcceptFriendButton", "ClosedButtonProgressBar"}));
    }
    ASSERT_OK(CreateRoom(ayse, Variant::Auction));
}

TEST_F(PopUpTest, TheNextPlayerOnThePhoneHearsNothingOfTheLast) {
    // Kept now, because Id(ayse) names the Google account after the next sign-in.
    const QString first = Id(ayse);
    // More boxes than can be shown before the sign-out, so some are still waiting when the session
    // closes.
    for (const char* from : {"a", "b", "c", "d", "e"}) StoreInvitation(ayse, from);
    StoreRequest(ayse, "Ali");
    ayse.Wait(0.5);
    GatewayOf(ayse).Menu()->ClosedSession();
    ayse.Wait(7);
    EXPECT_FALSE(ayse.Shown("HasNewFriends"));
    ASSERT_OK(SignIn(ayse, LoginProvider::Google));

    // A fresh request to the first account. Its time is set to now, so it cannot be passed over
    // merely for being old, and only the change of account keeps it away.
    Store(db::kFriendRequests, first, "Veli",
          Changed(Stored(db::kFriendRequests, first, "Ali").toObject(), {{"created_at", Now()}}));
    StoreRequest(ayse, "Can");
    EXPECT_THAT(WatchPopUps(ayse, 14), ElementsAre("Yeni Arkadaşlık İsteği | Can | 12.345"));
}

}  // namespace
}  // namespace koz
