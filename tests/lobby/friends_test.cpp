/*
 * Plays friend requests and the friends panel with several clients on one server. One client taps,
 * and the tests check what it answers, what the other client shows and which records the server
 * holds. A request is stored under the receiver's id and then the sender's, while a friendship has
 * one record under each player's id. FriendRequestTest sends real requests from a seat at a shared
 * table. FriendsPanelTest writes the other people's records directly, so that they need no client.
 */
#include "online_table/game_controller_online.h"
#include "platform/room_client.h"
#include "social_fixture.h"

namespace koz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two players at one table, which waits for more.
class FriendRequestTest : public SocialTest {
protected:
    // Ayşe's room has to exist before Elif looks for one, because she joins the first that is
    // listed. Both players are already signed in here, since the members below are built before
    // SetUp runs.
    void SetUp() override {
        ASSERT_OK(CreateRoom(ayse, Variant::Auction));
        ASSERT_OK(GetReady(ayse));
        ASSERT_OK(JoinFirstRoom(elif, Variant::Auction));
        ASSERT_OK(GetReady(elif));
    }

    // What the player menu answers.
    QString AddFriend(Player& player, const Player& other) {
        // The seat is looked up on the asking player's own client, whose buttons are the ones
        // tapped. Positions count from 0 and buttons from 1, so position 2 is SeatButton3.
        const int position = player.Component<GameControllerOnline>()->Seats.PositionOfUser(
            SeatOf(GatewayOf(other).Rooms().LocalPlayer()));
        const QString seat = QString("SeatButton%1").arg(position + 1);
        // A failed tap returns its error as the answer, so a test that compares the answer prints
        // the reason.
        if (const Outcome opened = Tap(player, {seat}); !opened) return opened.error;
        if (const Outcome added = player.Tap("AddUserButton"); !added) return added.error;
        player.WaitShown("UserInfoConfirmMessagePanel");
        // Read before the pause, which gives the request time to reach the other client and its
        // box time to appear.
        const QString answer = player.Text("UserInfoConfirmMessagePanel");
        player.Wait(3);
        return answer;
    }

    // The provider decides the identity: Facebook signs in Ayşe Yılmaz, who has a photo id, and
    // Google signs in Elif Şahin.
    Player& ayse = Arrive(LoginProvider::Facebook);
    Player& elif = Arrive(LoginProvider::Google);
};

TEST_F(FriendRequestTest, ARequestSlidesInAndItsAcceptanceMakesFriendsOfBoth) {
    EXPECT_EQ(AddFriend(ayse, elif), "Arkadaşlık İsteği Gönderildi!");
    const QJsonValue request = Stored(db::kFriendRequests, Id(elif), Id(ayse));
    EXPECT_EQ(request["coin"], QString::number(ayse.Statics().Coin));
    EXPECT_TRUE(request["orderquery"].toString().startsWith("0 False "));
    EXPECT_TRUE(PopUp(elif).startsWith("Yeni Arkadaşlık İsteği | Ayşe Yılmaz | "));
    EXPECT_TRUE(elif.Find("WhoAddPic")->GetSprite().name.isEmpty()) << "her photo, not the empty avatar";

    ASSERT_OK(Tap(elif, {"QAcceptFriendButton"}));
    EXPECT_TRUE(PopUp(elif).startsWith("Arkadaş Ekledin | Ayşe Yılmaz | "));
    EXPECT_FALSE(elif.Shown("QAcceptFriendButton"));
    // Ayşe tapped nothing; Elif's acceptance reaches her through the server.
    EXPECT_TRUE(PopUp(ayse).startsWith("Arkadaş Ekledin | Elif Şahin | "));
    const QJsonObject entry{
        {"friendid", Id(ayse)}, {"friendname", "Ayşe Yılmaz"}, {"IMG", "900000000000001"}, {"ban", 0}};
    // The whole record is compared, so a missing or an additional field fails too.
    EXPECT_EQ(Stored(db::kFriends, Id(elif), Id(ayse)), entry);
    EXPECT_EQ(Stored(db::kFriends, Id(ayse), Id(elif))["friendname"], "Elif Şahin");

    // Leaves time for the boxes to go before the seat is tapped again.
    ayse.Wait(7);
    EXPECT_EQ(AddFriend(ayse, elif), "Tekrar istek gönderemezsiniz.");
}

TEST_F(FriendRequestTest, ADeclinedRequestStaysPendingUntilTheOtherAsksToo) {
    AddFriend(ayse, elif);
    ASSERT_OK(Tap(elif, {"QDeclineFriendButton"}));
    EXPECT_EQ(PopUp(elif), "");
    // Declining in the box closes it but keeps the request on the server, so a second one from the
    // same player is answered as pending.
    EXPECT_EQ(AddFriend(ayse, elif), "Arkadaşlık isteğiniz beklemede!");

    // Elif's own request meets the one that Ayşe left pending. Both become friends without a
    // further tap, and the new request is stored as accepted already.
    EXPECT_EQ(AddFriend(elif, ayse), "Karşılıklı arkadaş olarak ekleme. Otomatik kabul edildi!");
    EXPECT_TRUE(Stored(db::kFriends, Id(ayse), Id(elif)).isObject());
    EXPECT_EQ(Stored(db::kFriendRequests, Id(ayse), Id(elif))["isaccepted"], 1);
}

TEST_F(FriendRequestTest, ATableOffersTheUnreadRequestsAndABlockRefusesNewOnes) {
    AddFriend(ayse, elif);
    // Elif leaves the box unanswered, so the request is still unread when she opens the panel.
    ayse.Wait(4);
    ASSERT_OK(Tap(elif, {"InviteFriendButton"}));
    EXPECT_EQ(elif.Text("TotalNewRequestButton"), "Bekleyen 1 Yeni İstek Var");
    ASSERT_OK(Tap(elif, {"TotalNewRequestButton", "FriendBoxBlockButton"}));
    EXPECT_EQ(Stored(db::kBlocked, Id(elif), Id(ayse)), true);

    // The answer is ignored on purpose: what counts is that a blocked sender leaves no record.
    AddFriend(ayse, elif);
    EXPECT_TRUE(Stored(db::kFriendRequests, Id(elif), Id(ayse)).isNull());
    ASSERT_OK(Tap(elif, {"FriendListBoxClose", "InviteFriendButton"}));
    EXPECT_FALSE(elif.Shown("TotalNewRequestPanel"));
}

TEST_F(FriendRequestTest, NothingIsWrittenForAGuestOrToAKeyThatIsNoKey) {
    // A missing key, an empty one, and one whose slash would lead to a deeper path in the
    // database.
    for (const QJsonValue& key : {QJsonValue(), QJsonValue(""), QJsonValue(Id(elif) + "/x")}) {
        GatewayOf(elif).Rooms().SetPlayerProperties({{player_key::kUserId, key}});
        // Lets Elif's changed property reach Ayşe's client, which reads the key from there.
        ayse.Wait(0.5);
        EXPECT_EQ(AddFriend(ayse, elif), "Eski versiyonla oynayan oyuncu arkadaş olarak eklenemez!");
    }
    Player& guest = Arrive(LoginProvider::Guest);
    ASSERT_OK(JoinFirstRoom(guest, Variant::Auction));
    ASSERT_OK(GetReady(guest));
    EXPECT_EQ(AddFriend(guest, ayse), "Misafirler Arkadaş Ekleyemezler!");
    // Reading the whole branch covers the three bad keys and the guest's attempt together.
    EXPECT_TRUE(world.Server().Read(db::kFriendRequests).isNull());
}

// Ayşe stays in the lobby; the friends and senders in her panel exist only as records.
class FriendsPanelTest : public SocialTest {
protected:
    // Older than the sign-in, so that no box slides in.
    void StoreOldRequest(const QString& from, QJsonObject changes = {}) {
        // Set last, so it replaces a time that the caller may have passed in.
        changes["created_at"] = 1;
        StoreRequest(ayse, from, changes);
    }

    Player& ayse = Arrive(LoginProvider::Facebook);
};

TEST_F(FriendsPanelTest, SaysWhenAListIsEmptyAndRefusesAGuest) {
    ASSERT_OK(Tap(ayse, {"ShowMyFriends"}));
    EXPECT_EQ(ayse.Text("LoadingFriendPanel"), "Bekleyen Arkadaşlık İsteği Yok!");
    // The panel opens with the requests, and this button switches it to the friends. The same text
    // object therefore gives both messages.
    ASSERT_OK(Tap(ayse, {"TotalNewRequestButton"}));
    EXPECT_EQ(ayse.Text("LoadingFriendPanel"), "Hiç Arkadaş Bulunamadı!");
    ayse.TapAt({500, 500});
    ayse.Wait(1.2);
    EXPECT_FALSE(ayse.Shown("FriendListBox")) << "a tap beside the panel closes it";

    Player& guest = Arrive(LoginProvider::Guest);
    ASSERT_OK(Tap(guest, {"ShowMyFriends"}));
    EXPECT_EQ(guest.Text("StatusText"), "Arkadaş listeniz hazır değil tekrar deneyiniz");
    EXPECT_FALSE(guest.Shown("FriendListBox"));
}

TEST_F(FriendsPanelTest, RequestsAreCountedTintedOnceAndAnswered) {
    // Four records, of which b has an empty key and c a coin value that is no number. The badge
    // counts all four, while the list shows only a and d.
    StoreOldRequest("a", {{"name", "<color=red>Ali"}});
    StoreOldRequest("b", {{"lkey", ""}});
    StoreOldRequest("c", {{"coin", "many"}});
    StoreOldRequest("d", {{"IMG", "900000000000003"}});
    EXPECT_THAT(WatchPopUps(ayse, 1), IsEmpty());
    EXPECT_EQ(ayse.Text("HasNewFriends"), "4");

    const QColor tint(27, 60, 28, 228);
    ASSERT_OK(Tap(ayse, {"ShowMyFriends"}));
    EXPECT_THAT(Rows(ayse, "FriendRequestList"), ElementsAre("<color=red>Ali 12.345", "d 12.345"));
    // The tint marks requests that have not been seen. Opening the panel counts as seeing them, so
    // the badge goes and the next opening shows the rows without it.
    EXPECT_EQ(ayse.Find("FriendRequestPrefab")->Color(), tint);
    EXPECT_EQ(ayse.Find("FriendBoxPicture")->GetSprite().name, kEmptyAvatar);
    EXPECT_NE(ayse.Find("FriendRequestList")->Children().back()->Get("FriendBoxPicture").GetSprite().name,
              kEmptyAvatar);
    EXPECT_FALSE(ayse.Shown("HasNewFriends"));
    ASSERT_OK(Tap(ayse, {"FriendListBoxClose", "ShowMyFriends"}));
    EXPECT_NE(ayse.Find("FriendRequestPrefab")->Color(), tint);

    // Both taps hit the first row that has the button. No removes the row of a, so Yes then
    // answers d.
    ASSERT_OK(Tap(ayse, {"FriendBoxNoButton", "FriendBoxYesButton"}));
    EXPECT_THAT(Rows(ayse, "FriendRequestList"), IsEmpty());
    // Declining in the panel deletes the request, unlike declining in the pop-up box, which keeps
    // it.
    EXPECT_TRUE(Stored(db::kFriendRequests, Id(ayse), "a").isNull());
    EXPECT_EQ(Stored(db::kFriends, Id(ayse), "d")["friendname"], "d");
    EXPECT_EQ(PopUp(ayse), "Arkadaş Ekledin | d | 12.345");
}

TEST_F(FriendsPanelTest, FriendsAreSplitByPresenceAndPartOnlyAfterAConfirmation) {
    for (const char* other : {"absent", "here"}) Befriend(Id(ayse), other);
    // Has no friend id or name, so it must appear in neither list.
    Store(db::kFriends, Id(ayse), "broken", {{"ban", 0}});
    world.Server().Write("whoisonline/here",
                         QJsonObject{{"shortname", "<size=99>Can"}, {"coin", 2500}, {"status", "Online"}});

    ASSERT_OK(Tap(ayse, {"ShowMyFriends", "TotalNewRequestButton"}));
    EXPECT_THAT(Rows(ayse, "Online"), ElementsAre("<size=99>Can 2.500"));
    // Without a presence record, the name comes from the friendship and the coins count as 0. The
    // friend who is online is shown with the name and coins of the presence record.
    EXPECT_THAT(Rows(ayse, "Offline"), ElementsAre("absent 0"));
    EXPECT_EQ(ayse.Find("Online/FriendBoxStatus")->Color(), QColor(0, 255, 2));
    // There is no room to invite to while Ayşe is in the lobby.
    EXPECT_FALSE(ayse.Find("Online/FriendBoxInviteRoom")->IsInteractable());

    // Block is called off with No, and Delete is left waiting for its answer, so the friendship
    // must still exist after these taps.
    ASSERT_OK(Tap(ayse, {"Online/FriendResultPrefab", "Online/FriendBoxBlockButton",
                         "Online/FriendBoxNoButton", "Online/FriendBoxDeleteButton"}));
    EXPECT_TRUE(Stored(db::kFriends, Id(ayse), "here").isObject());
    ASSERT_OK(Tap(ayse, {"Online/FriendBoxYesButton", "Offline/FriendResultPrefab",
                         "Offline/FriendBoxBlockButton", "Offline/FriendBoxYesButton"}));
    EXPECT_EQ(ayse.Text("Online/UnDeleteText"), "İşlem yapıldı.");
    // Deleting removes the record on the friend's side as well.
    EXPECT_TRUE(Stored(db::kFriends, "here", Id(ayse)).isNull());
    EXPECT_TRUE(Stored(db::kFriends, Id(ayse), "absent").isNull());
    // Blocking ends the friendship and adds the block. The exact comparison also shows that the
    // block that was called off left nothing behind.
    EXPECT_EQ(world.Server().Read(db::Path(db::kBlocked, Id(ayse))), (QJsonObject{{"absent", true}}));
}

TEST_F(FriendsPanelTest, ALongListThatIsClosedHalfBuiltOpensWholeAndOnce) {
    constexpr int kFriends = 200;
    for (int number = 0; number < kFriends; ++number) Befriend(Id(ayse), QString("friend%1").arg(number));
    ASSERT_OK(Tap(ayse, {"ShowMyFriends"}));
    ASSERT_OK(ayse.Tap("TotalNewRequestButton"));
    // The rows are added over time. More than 20 of the 200 is enough to know that building has
    // begun.
    ASSERT_TRUE(ayse.WaitUntil([this] { return Rows(ayse, "Offline").size() > 20; }));
    ASSERT_OK(Tap(ayse, {"FriendListBoxClose"}));
    EXPECT_THAT(Rows(ayse, "Offline"), IsEmpty());

    ASSERT_OK(Tap(ayse, {"ShowMyFriends", "TotalNewRequestButton"}));
    ayse.Wait(4);
    // A first build that went on after the panel was closed would add its rows to the second and
    // exceed 200.
    EXPECT_EQ(Rows(ayse, "Offline").size(), kFriends);
}

}  // namespace
}  // namespace koz
