/*
 * Seats simulated phones at a waiting table and compares what each shows of the others: names,
 * coins, photos and ready marks. Arrive makes a player, Sit or JoinFirstRoom brings them into a
 * room, and the screens are read once the network has settled. Several expected values come from
 * another phone or panel, so two views are held against each other. The last test needs no room
 * and hands picture values straight to LoadPic.
 */
#include "core/coin_text.h"
#include "online_table/text_manager_online.h"
#include "panels_fixture.h"

namespace koz {
namespace {

using Seats = WaitingTable;
using Pictures = WaitingTable;

TEST(SeatNames, AreCutToFit) {
    // Long names keep eleven characters and a dot, so the fifteen of Abdurrahmanoğlu become
    // twelve, while exactly twelve stay whole. Can Dere is shorter than that and still ends in two
    // dots.
    const std::pair<QString, QString> cases[]{{"Abdurrahmanoğlu", "Abdurrahman."},
                                              {"Mehmet Ali Er", "Mehmet Ali ."},
                                              {"Can Dere", "Can De.."},
                                              {"Abdurrahmano", "Abdurrahmano"},
                                              {"A ", "A "}};
    for (const auto& [name, shown] : cases) EXPECT_EQ(TextManagerOnline::SplitPlayerName(name), shown);
}

TEST_F(Seats, ShowEachPlayerFromTheViewersSide) {
    Player& ayse = Arrive(LoginProvider::Facebook);
    Player& elif = Arrive(LoginProvider::Google);
    Player& guest = Arrive();
    ASSERT_OK(Sit({&ayse, &elif, &guest}, &guest));

    // The guest holds the third seat, so the free one is on the right.
    EXPECT_EQ(guest.Text("User1T"), SessionOf(guest).Me().nickname);
    EXPECT_EQ(guest.Text("CoinText1"), AbbreviateNumber(static_cast<float>(guest.Statics().Coin)));
    EXPECT_EQ(guest.Text("User2T"), "Bekleniyor");
    EXPECT_EQ(guest.Text("CoinText2"), "5.00K");
    // A panel's number is (seat - own seat + 4) % 4 + 1. The first player has seat 0 and the guest
    // seat 2, which gives panel 3.
    EXPECT_EQ(guest.Text("User3T"), ayse.Text("User1T"));
    EXPECT_EQ(guest.Text("User4T"), elif.Text("User1T"));
    // False for number 1 does not mean a free seat: the guest sits there, but has no photo, and
    // their own ready mark is not shown.
    for (const auto& [number, seated] : {std::pair{"1", false}, {"2", false}, {"3", true}, {"4", true}}) {
        EXPECT_EQ(guest.Shown(QString("IsReady") + number), seated) << number;
        EXPECT_EQ(PictureOf(guest, QString("UserIcon") + number).photo.isNull(), !seated) << number;
        EXPECT_FALSE(guest.Shown(QString("Sit") + number));
    }
    EXPECT_EQ(PictureOf(guest, "UserIcon3").photo, PictureOf(ayse, "UserIcon1").photo);
    EXPECT_TRUE(ayse.Shown("InviteFriendButton"));
    EXPECT_FALSE(guest.Shown("InviteFriendButton"));

    ASSERT_OK(Tap(guest, {"ShowScoreTableButton"}));
    EXPECT_EQ(guest.Text("UserName3"), guest.Text("User3T"));
    EXPECT_EQ(PictureOf(guest, "ScoreUserPhoto3"), PictureOf(guest, "UserIcon3"));

    SessionOf(ayse).Exit.LeaveRoom();
    Settle();
    EXPECT_EQ(guest.Text("User3T"), "Bekleniyor");
    EXPECT_EQ(PictureOf(guest, "UserIcon3"), Sprite(kEmptyAvatar));
}

// A player's own client writes its nickname and properties, so a viewer has to cope with values of
// unexpected types. Markup in a name is kept as typed, and an id that is a path gives the empty
// avatar.
TEST_F(Seats, SurviveWhateverAPlayerClaimsAboutThemselves) {
    Player& viewer = Arrive();
    Player& liar = Arrive();
    SessionOf(liar).Rooms.SetNickname("<size=99>X");
    SessionOf(liar).Rooms.SetPlayerProperties(
        {{player_key::kProvider, 1}, {player_key::kFacebookId, "../db"}});
    ASSERT_OK(Sit({&viewer, &liar}));
    EXPECT_EQ(viewer.Text("User2T"), "<size=99>X");
    EXPECT_EQ(PictureOf(viewer, "UserIcon2"), Sprite(kEmptyAvatar));

    // Text in place of a number counts as 1000, a huge number is held at 9e18, and -2499.6 is
    // rounded to -2500.
    const std::pair<QJsonValue, float> claims[]{{"çok", 1000}, {1e300, 9e18F}, {-2499.6, -2500}};
    for (const auto& [claim, coins] : claims) {
        SessionOf(liar).Rooms.SetPlayerProperties({{player_key::kCoin, claim}});
        Settle();
        EXPECT_EQ(viewer.Text("CoinText2"), AbbreviateNumber(coins));
    }
}

TEST_F(Seats, DoNotShowThePhotoOfAPlayerWhoLeftWhileItWasOnItsWay) {
    Player& viewer = Arrive();
    Player& elif = Arrive(LoginProvider::Google);
    ASSERT_OK(Sit({&viewer}));
    viewer.GetNetwork().SetDelay(0.8, 0.8);
    ASSERT_OK(JoinFirstRoom(elif, Variant::Auction));
    ASSERT_TRUE(elif.WaitShown("IsReadyButton"));
    SessionOf(elif).Exit.LeaveRoom();

    // The changed name proves that the viewer saw the arrival; without this wait the test could
    // pass on a seat that was never filled. The six seconds then give a late photo time to turn
    // up.
    ASSERT_TRUE(viewer.WaitUntil([&] { return viewer.Text("User2T") != "Bekleniyor"; }));
    viewer.Wait(6);
    EXPECT_EQ(PictureOf(viewer, "UserIcon2"), Sprite(kEmptyAvatar));
}

TEST_F(Pictures, ComeFromEveryFormOfPictureValueAndFromNothingElse) {
    const QString elif = GatewayOf(Arrive(LoginProvider::Google)).MAuthKey;
    Player& phone = Arrive();
    const QString facebook_id = "900000000000001";
    const QString google = "G-900000000000000000001";
    const QString site = LoopbackServer::Url().toString();

    // Unchanged keeps the earlier sprite under both fallbacks, while Empty keeps it only under
    // Keep.
    enum Shown { Photo, Empty, Unchanged };
    // The same G- value gives a photo for any id while from_database is false, but once it is true
    // only for the key of a player who has arrived.
    const struct {
        QString id, picture;
        bool from_database;
        Shown shown;
    } cases[]{
        {"somebody", facebook_id, false, Photo},
        {facebook_id, "", false, Photo},
        {"somebody", site + '/' + facebook_id + "/picture", false, Photo},
        {"somebody", google, false, Photo},
        {elif, google, true, Photo},
        {"somebody", google, true, Unchanged},
        {"", google, true, Unchanged},
        {"somebody", "G-1", false, Unchanged},
        {"somebody", "G-../people/900000000000000000001", false, Unchanged},
        {"somebody", "", false, Empty},
        {"somebody", "12", false, Empty},
        {facebook_id + "/picture?", "", false, Empty},
        {"somebody", "file:///etc/passwd", false, Empty},
        {"somebody", site + "/v1/people/900000000000000000001", false, Empty},
    };
    Object& image = *phone.Find("UserPhoto");
    const Sprite before = "avatars/1";
    for (const auto& [id, picture, from_database, shown] : cases) {
        for (const PictureFallback fallback : {PictureFallback::EmptyAvatar, PictureFallback::Keep}) {
            SCOPED_TRACE((id + ' ' + picture).toStdString());
            phone.Statics().GPictrue = from_database;
            image.SetSprite(before);
            ShowPicture(GatewayOf(phone).Pictures.LoadPic(id, picture), image, fallback);
            Settle();
            const bool emptied = shown == Empty && fallback == PictureFallback::EmptyAvatar;
            EXPECT_EQ(image.GetSprite().photo.isNull(), shown != Photo);
            EXPECT_EQ(image.GetSprite().name, shown == Photo ? "" : emptied ? kEmptyAvatar : before.name);
        }
    }
}

}  // namespace
}  // namespace koz
