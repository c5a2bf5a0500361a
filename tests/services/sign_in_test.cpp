/*
 * Signs players in as a guest and through Facebook and Google, and checks that the phone, the user
 * record and the lobby agree afterwards. The world's server outlives a restart of the game, so a
 * second sign-in shows which account, gift and session carry over. Other tests cut the network,
 * damage the configuration or leave the scene midway, and look for the right message or a later
 * sign-in that works. The last two call text helpers with no game running.
 */
#include <QRegularExpression>

#include "services/sign_in/facebook_sign_in.h"
#include "services/sign_in/sign_in_chain.h"
#include "services/texts.h"
#include "services_fixture.h"

namespace koz {
namespace {

using testing::AnyOf;
using testing::Contains;
using SignInTest = ServicesTest;

constexpr auto kVersionUnread = "Versiyon doğrulanamadı! Lütfen internet bağlantınızı kontrol ediniz";
constexpr auto kAyseOnFacebook = "900000000000001";

TEST_F(SignInTest, AGuestIsNumberedGetsOneGiftADayAndKeepsTheAccount) {
    Launch();
    ASSERT_OK(SignIn(*player));
    const QString id = Gateway().MAuthKey;
    const qint64 balance = StoredCoins();
    EXPECT_EQ(player->Text("LoginWellcomeText"), "Misafir.1");
    EXPECT_THAT(balance - 5000, AnyOf(250, 500, 1000, 2000, 2500));
    EXPECT_EQ(player->Statics().Coin, balance);
    EXPECT_EQ(Record()["lkey"], Md5Sum("MQe4#Rt7!Yu2%Io9&Pa5$W"));
    EXPECT_EQ(Record()["guestid"], 1);
    EXPECT_FALSE(Record().contains("fcb_coin"));
    EXPECT_TRUE(Read(Own("whoisonline")).isNull());
    EXPECT_EQ(Read(Own("devicelistnew", "model")), Device().Settings.device.model);
    EXPECT_EQ(Gateway().Rooms().LocalPlayer().properties,
              QJsonObject({{"UserStayNumber", -1}, {"C", balance}, {"R", 0}, {"F", 0}, {"G", id}}));

    // A second sign-in on the same day finds the same account: no new gift, and no new number from
    // guestcount.
    Restart();
    ASSERT_OK(SignIn(*player));
    EXPECT_EQ(Gateway().MAuthKey, id);
    EXPECT_EQ(player->Statics().Coin, balance);
    EXPECT_EQ(Read("config/guestcount"), 1);

    world.Stop(*player);
    // A whole day moves the date on whatever the hour was, so a second gift is due.
    world.Step(24 * 60 * 60);
    Launch();
    ASSERT_OK(SignIn(*player));
    EXPECT_GT(StoredCoins(), balance);
}

struct ProviderCase {
    const char* name;
    LoginProvider provider;
    System system;
    QString person;
    QString picture;
};

// ServicesTest is a testing::Test already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ProviderTest : public ServicesTest, public testing::WithParamInterface<ProviderCase> {};

TEST_P(ProviderTest, SignsInThroughTheChooserAndByItselfTheNextTime) {
    const ProviderCase& param = GetParam();
    const bool facebook = param.provider == LoginProvider::Facebook;
    // Must be in place before the sign-in, when this flag is read. The loop over the crash log
    // further down allows two kinds of line, the user's id and log marks of one to four
    // characters.
    Write("config/variable/customcrashlog", "1");
    Launch(param.system);
    ASSERT_OK(SignIn(*player, param.provider));
    const QString id = Gateway().MAuthKey;
    EXPECT_EQ(Record()["name"], param.person);
    EXPECT_EQ(Record()["IMG"], param.picture);
    // The balance negated, such as -5250 for 5250, so an ascending sort puts the largest balance
    // first.
    EXPECT_EQ(Record()["fcb_coin"], -StoredCoins());
    EXPECT_EQ(Read(Own("whoisonline", "status")), "Online");
    EXPECT_EQ(Read(Own("whoisonline", "coin")), 5000);  // What it signed in with, before the day's gift.
    EXPECT_EQ(Read(QString("findkeytoid/") + kAyseOnFacebook) == id, facebook);
    EXPECT_EQ(Read(Own("findkeytopictrue")).isString(), !facebook);
    EXPECT_FALSE(player->Find("UserPhoto")->GetSprite().photo.isNull());
    EXPECT_EQ(Gateway().Rooms().LocalPlayer().properties["F"], static_cast<int>(param.provider));
    for (const QString& line : Device().Crashes.Recent())
        EXPECT_THAT(line.toStdString(), testing::MatchesRegex("user " + id.toStdString() + "|log .{1,4}"));

    Restart();
    player->Wait(1);
    EXPECT_EQ(Read("whoisonline/" + id + "/status"), "Offline");
    ASSERT_OK(OpenLobby(*player));
    ASSERT_OK(WaitSignedIn(*player));
    EXPECT_EQ(Gateway().MAuthKey, id);

    // As on the way back from a table.
    const qint64 signed_in_at = Gateway().LastLoginTime;
    player->GetEngine().LoadScene("OnlineMain");
    player->Wait(1);
    // Loading the lobby again must not sign in anew, yet the scene's UserPhoto has to be given its
    // picture again.
    EXPECT_EQ(Gateway().LastLoginTime, signed_in_at);
    EXPECT_FALSE(player->Find("UserPhoto")->GetSprite().photo.isNull());

    ASSERT_OK(player->Tap("OptionButton"));
    ASSERT_OK(player->Tap("ClosedSession"));
    player->Wait(1);
    EXPECT_FALSE(Gateway().Auth().CurrentUser());
    EXPECT_EQ(Read(Own("whoisonline", "status")), "Offline");
    Restart();
    ASSERT_OK(OpenLobby(*player));
    player->Wait(2);
    EXPECT_TRUE(Clickable("GuestLoginButton"));
}

INSTANTIATE_TEST_SUITE_P(Providers, ProviderTest,
                         testing::Values(ProviderCase{"FacebookAndroid", LoginProvider::Facebook,
                                                      System::Android, "Ayşe Yılmaz", kAyseOnFacebook},
                                         ProviderCase{"FacebookIPhone", LoginProvider::Facebook,
                                                      System::IPhone, "Ayşe Yılmaz", kAyseOnFacebook},
                                         ProviderCase{"Google", LoginProvider::Google, System::Other,
                                                      "Elif Şahin", "G-900000000000000000001"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SignInTest, BackingOutOfAProviderOrNotReachingItGivesTheButtonsBack) {
    const struct {
        const char* button;
        const char* cancelled;
        const char* failed;
    } cases[] = {
        {"FacebookLoginButton", "Giriş yapmaktan vazgeçtiniz lütfen bir giriş yöntemi seçiniz!",
         "Facebook ile Giriş Yapılamadı\n Lütfen bağlantınızı kontrol edin"},
        {"GoogleLoginButton", "Google ile giriş yapılamadı!",
         "Google ile giriş yapılamadı! Tekrar Giriş Yapınız!"},
    };
    Launch();
    ASSERT_OK(OpenLobby(*player));
    for (const auto& [button, cancelled, failed] : cases) {
        ASSERT_OK(player->Tap(button));
        ASSERT_TRUE(player->WaitShown("TestAccountCancel"));
        ASSERT_OK(player->Tap("TestAccountCancel"));
        ASSERT_OK(Dismiss(cancelled));

        player->GetNetwork().SetServerReachable(false);
        ASSERT_OK(player->Tap(button));
        ASSERT_OK(Dismiss(failed));
        player->GetNetwork().SetServerReachable(true);
    }
    ASSERT_OK(SignIn(*player));
}

TEST_F(SignInTest, TheIPhoneAsksForANewLoginWhenOnlyFacebookRemembersThePlayer) {
    Launch(System::IPhone);
    ASSERT_OK(SignIn(*player, LoginProvider::Facebook));
    // Ends the account's session but not Facebook's own, which is the state the restarted game has
    // to notice.
    Gateway().Auth().SignOut();
    Restart();
    ASSERT_OK(OpenLobby(*player));
    ASSERT_OK(Dismiss("Tekrar Giriş Yapınız"));
    ASSERT_OK(SignIn(*player, LoginProvider::Facebook));
}

// The server goes away after each of the chain's round trips in turn.
TEST_F(SignInTest, WhereverTheConnectionBreaksTheButtonsComeBackAndTheNextTryWorks) {
    constexpr double kRoundTrip = 0.2;
    QStringList messages;
    // Round n loses the server n × 0.2 seconds after the sign-in starts, so round 5 at 1.0 and the
    // last, 15, at 3.0. A new player per round makes each one a first-time guest.
    for (int trips = 0; trips < 16; ++trips) {
        SCOPED_TRACE(trips);
        player = &world.Start("player" + QString::number(trips));
        LoopbackNetwork& network = player->GetNetwork();
        ASSERT_OK(OpenLobby(*player));
        player->Wait(0.5, kCoarseFrame);
        network.SetDelay(kRoundTrip / 2, kRoundTrip / 2);
        ASSERT_OK(StartSignIn(*player));
        player->Wait(trips * kRoundTrip);
        network.SetServerReachable(false);

        ASSERT_TRUE(player->WaitUntil([&] { return Clickable("GuestLoginButton"); }, 30, kCoarseFrame));
        messages << Status();
        if (!Status().isEmpty()) ASSERT_OK(player->Tap("ClosedButtonProgressBar"));
        const QString id = Gateway().Auth().CurrentUserId();
        // The phone may note the device as written only when the server has the entry. A round cut
        // earlier has no such setting and skips this check.
        if (player->Settings().Has("device_write_" + id)) {
            EXPECT_TRUE(Read("devicelistnew/" + id).isObject());
        }

        network.SetServerReachable(true);
        network.SetDelay(0.01, 0.01);
        ASSERT_OK(SignIn(*player));
        EXPECT_TRUE(Read(Own("devicelistnew")).isObject());
        world.Stop(*player);
    }
    // Which round meets which message is left open, but the sixteen together must have hit each of
    // these; the empty text is a break that ends with no modal.
    for (const QString expected :
         {kVersionUnread, "Giriş başarısız tekrar deneyiniz", "", "Giriş Başarısız. Lütfen Tekrar Deneyiniz!",
          "Kullanıcı oluşturulamadı. Bağlantınızı kontrol edip tekrar deneyiniz.",
          "Lütfen tekrar giriş yapınız! C1"})
        EXPECT_THAT(messages, Contains(expected));
}

TEST_F(SignInTest, AGuestLookupThatAnswersAfterTheWatchdogStillSignsIn) {
    Launch();
    ASSERT_OK(OpenLobby(*player));
    // The silence of 14 seconds outlasts the watchdog, so its message comes first. The late answer
    // must still complete the same attempt, as nothing is tapped again.
    player->GetNetwork().Cut(14, CutKind::Silent);
    player->Component<SignInChain>()->NewLoginStepTree({});
    ASSERT_OK(WaitStatus("Giriş kontrolü başarısız bağlantınızı kontrol ediniz!"));
    ASSERT_OK(WaitSignedIn(*player));
}

TEST_F(SignInTest, ADamagedConfigurationEndsInAMessage) {
    const QJsonValue variables = Read("config/variable");
    Write("config/variable", {});
    // The highest count leaves no next guest number, 9223372036854775807 + 1 being out of range.
    // The empty variables stop the first try earlier in the chain, so they are put back before
    // this failure can show.
    Write("config/guestcount", std::numeric_limits<qint64>::max());
    Launch();
    ASSERT_OK(OpenLobby(*player));
    ASSERT_OK(StartSignIn(*player));
    ASSERT_OK(Dismiss(kVersionUnread));

    Write("config/variable", variables);
    ASSERT_OK(StartSignIn(*player));
    ASSERT_OK(Dismiss("Giriş Başarısız. Lütfen Tekrar Deneyiniz!"));
    player->Wait(0.5);
    EXPECT_TRUE(OnlyEntry("errorlist/GuestErrorX")["messages"].isString());
}

TEST_F(SignInTest, LeavingTheLobbyDuringASignInDropsIt) {
    Launch();
    // Leaves the scene at a later moment each round until a sign-in is quick enough to connect.
    // Adding 0.1 ten times gives slightly less than 1, so there can be eleven rounds.
    for (double seconds = 0; seconds < 1; seconds += 0.1) {
        ASSERT_OK(OpenLobby(*player));
        ASSERT_OK(StartSignIn(*player));
        player->Wait(seconds);
        player->GetEngine().LoadScene("Main");
        player->Wait(0.5);
        if (Gateway().Rooms().IsConnected()) break;
    }
    Restart();
    ASSERT_OK(SignIn(*player));
    EXPECT_EQ(player->Statics().Coin, StoredCoins());
}

TEST(Nonce, IsThirtyTwoCharactersOfItsAlphabet) {
    const QString nonce = GenerateRandomString(32);
    // Ten digits, 26 small letters, 25 capitals without W and three signs make 64 characters.
    EXPECT_TRUE(QRegularExpression("^[-._0-9A-VX-Za-z]{32}$").match(nonce).hasMatch());
    EXPECT_NE(nonce, GenerateRandomString(32));
    EXPECT_THROW(GenerateRandomString(0), std::invalid_argument);
}

TEST(Texts, AreShortenedTestedAndDated) {
    EXPECT_EQ(SplitPlayerName("Misafir.1234"), "Misafir.1234");
    // Twelve characters pass; a thirteenth cuts the name to its first eleven and a dot, twelve
    // again.
    EXPECT_EQ(SplitPlayerName("Misafir.12345"), "Misafir.123.");
    EXPECT_TRUE(IsNumeric("007"));
    for (const char* id : {"7a", "", "٣٤", "½", "²"}) EXPECT_FALSE(IsNumeric(id)) << id;
    EXPECT_EQ(Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The last second of 1 March 2025 in UTC; a zone ahead of it would give the 2nd. Day and month
    // carry no leading zero.
    EXPECT_EQ(GiftDate(FromUnixTime(1'740'873'599'000).date()), "1-3-2025");
}

}  // namespace
}  // namespace koz
