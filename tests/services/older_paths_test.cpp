/*
 * Calls the older sign-in, update-check and coin components directly and checks what the player
 * then sees, holds and has in the database. SetUp stops at the lobby, before sign-in. A page has
 * no answer until a test serves one, so a call made before Serve plays the failing request and a
 * call after it the answered one. The handler also keeps the query, which shows what was sent.
 */
#include <QJsonDocument>

#include "services/older/force_update_online.h"
#include "services/older/older_sign_in.h"
#include "services/older/web_coins.h"
#include "services/texts.h"
#include "services_fixture.h"

namespace koz {
namespace {

using Step = OlderSignIn::Step;

// koz-server does not serve the older pages, so the tests supply their answers.
class OlderPathsTest : public ServicesTest {
protected:
    void SetUp() override {
        Launch();
        ASSERT_OK(OpenLobby(*player));
    }

    // Installs the answer for one page, with status 200. The handler holds its own copy of the
    // body and may run many times; serving the page again puts a new answer in place of the old
    // one.
    void Serve(const QString& page, const QByteArray& body) {
        player->GetNetwork().Serve(page, [this, body](const HttpRequest& request) {
            query = request.url.query();
            return HttpResponse{.status = 200, .body = body};
        });
    }
    void Serve(const QString& page, const QJsonObject& reply) { Serve(page, QJsonDocument(reply).toJson()); }

    QString Setting(const char* key) const { return player->GetEngine().GetConfig().Text(key); }
    OlderSignIn& Paths() const { return *player->Component<OlderSignIn>(); }
    ForceUpdateOnline& Requests() const { return *player->Component<ForceUpdateOnline>(); }
    WebCoinRequests& Coins() const { return *player->Component<WebCoinRequests>(); }

    QString query;  // Of the last request served.
};

TEST_F(OlderPathsTest, AGuestPassesTheGateSignsInAndIsCountedButNotConnected) {
    // The gate holds a warning_update until Continue is tapped, so the account and the guest count
    // come after the tap. This path raises guestcount to 1 yet leaves no entry in userlist.
    Write(kVersionRecord, QJsonObject{{"type", "warning_update"}, {"message", "Eski"}});
    Paths().GuestLogin(Step::CheckUpdate);
    ASSERT_OK(WaitStatus("Eski"));
    ASSERT_OK(player->Tap("ContinueButtonProgressBar"));
    player->Wait(1);
    const QString id = Gateway().MAuthKey;
    EXPECT_EQ(id, Gateway().Auth().CurrentUserId());
    EXPECT_EQ(Read("config/guestcount"), 1);
    EXPECT_TRUE(Record().isEmpty());

    Paths().PhoneNumberLoginButton();
    Write(kVersionRecord, QJsonObject{{"type", "tcp"}});
    Paths().AppleAuthWithLogin(Step::CheckUpdate, {});
    player->Wait(1);
    EXPECT_TRUE(player->Statics().UdpProtocol);
    EXPECT_EQ(Gateway().Auth().CurrentUserId(), id);

    Paths().GuestLogin(Step::Connect);
    player->Wait(1);
    EXPECT_TRUE(Gateway().Rooms().LocalPlayer().nickname.startsWith("Misafir."));
    EXPECT_FALSE(Gateway().Rooms().IsConnected());
    Paths().GoogleAuthWithLogin(Step::Connect, {id, "Elif"}, "7");
    EXPECT_EQ(Status(), "Bağlantı Kuruluyor..");
    ASSERT_OK(WaitSignedIn(*player));
    EXPECT_EQ(Gateway().Rooms().LocalPlayer().properties["F"], 4);
}

TEST_F(OlderPathsTest, RefusedTokensGiveTheButtonsBack) {
    Paths().GoogleAuthWithLogin(Step::CheckUpdate, {});
    ASSERT_OK(Dismiss("Lütfen Tekrar Giriş Yapınız!"));
    Paths().FacebookAuthWithLogin(Step::CheckUpdate, {"123", "Ayşe", "forged"});
    ASSERT_OK(Dismiss("Giriş başarısız tekrar deneyiniz"));
    ASSERT_OK(SignIn(*player));
}

TEST_F(OlderPathsTest, TheWebVersionCheckTellsWhatItHeard) {
    const auto reply = [this](const char* is_update) {
        return QJsonDocument(QJsonObject{{"Link", "https://koz.example"},
                                         {"IsUpdate", is_update},
                                         {"LastVersion", "9"},
                                         {"SecurityCode", Setting("web/older_update_code")}})
            .toJson();
    };
    // The first two replies carry the configured code and differ in IsUpdate alone. The others are
    // a lone space, a page naming a filter in place of JSON, and a LastVersion of "updated",
    // answered by the message that user information is loading.
    const std::pair<QByteArray, const char*> cases[] = {
        {reply("true"), "Online oynamaya devam edebilmek için 9 sürümüne güncellemelisiniz!"},
        {reply("false"), "Yeni versiyon mevcut 9"},
        {" ", "Versiyon Doğrulaması Yapılamadı. Güncel versiyon değilse oyuncu sayısı az olabilir"},
        {"<a>filter.koz.example</a>",
         "Güvenli internet ayarları Aile veya Çocuk profili aktif. Internet sağlayıcınızla görüşün."},
        {R"({"LastVersion":"updated"})", "Kullanıcı Bilgileri Yükleniyor"}};
    for (const auto& [body, message] : cases) {
        Serve("/frcupdateonline2.php", body);
        Requests().CheckUpdate({});
        ASSERT_OK(WaitStatus(message));
    }
    EXPECT_EQ(query, "version=400&type=android");
}

TEST_F(OlderPathsTest, UserInformationCountsOnlyWithTheRightKey) {
    const OlderProfile profile{"00000", "Ayşe"};
    const QString key = Md5Sum("00000" + Setting("web/profile_salt"));
    Requests().SendUserInfo(profile);
    ASSERT_OK(Dismiss(
        "Üzgünüz. Kullanıcı bilgileri yüklenemedi! hediye 2.500 puan ile oynayın yada tekrar deneyin"));
    Serve("/userinfo.php", QJsonObject{{"Key", "forged"}, {"Coin", "99999"}});
    Requests().SendUserInfo(profile);
    player->Wait(0.5);
    EXPECT_EQ(player->Statics().Coin, 2000);

    // With the right key the bonus is added to the balance, 800 + 50 = 850, and an MTU of 80 ends
    // up as 600.
    Serve("/userinfo.php",
          QJsonObject{{"Key", key}, {"Id", "7"}, {"Coin", "800"}, {"DailyBonus", "50"}, {"MTU", "80"}});
    Requests().SendUserInfo(profile);
    player->Wait(0.5);
    EXPECT_EQ(player->Statics().Coin, 850);
    EXPECT_EQ(player->Statics().MTU, 600);
    EXPECT_EQ(player->Statics().ServerUserId, "7");

    // A ban keeps the balance in the same reply from being taken: Coin 1 leaves 850 as it was.
    Serve("/userinfo.php", QJsonObject{{"Key", key}, {"IsBan", true}, {"WMessage", "Hile"}, {"Coin", "1"}});
    Requests().SendUserInfo(profile);
    ASSERT_TRUE(player->WaitShown("WarningPanel"));
    EXPECT_EQ(player->Statics().Coin, 850);
}

TEST_F(OlderPathsTest, ARewardThatFailedCanBeSentAgain) {
    const QString code = Setting("web/signing_code");
    Coins().TryAgainCoinSend();
    ASSERT_OK(Dismiss("Puan Bilgisi Bulunamadı"));

    Serve("/cron/checkcointimer", QJsonObject{{"Key", "forged"}, {"Result", true}, {"Value", "1000"}});
    Coins().AddAdsCoin("7", {1000, "oda", 3, WebCoinRequests::kRewardCheck});
    ASSERT_OK(WaitStatus("Ödül yüklenemedi. Daha sonra tekrar deneyiniz"));
    // The query is a name, an equals sign and Base64 text; section from field 1 on keeps later
    // equals signs, so the padding survives. The JSON is compared as text, so field order and
    // quoting count. Its Key is the MD5 of user, room, process and signing code, joined without
    // separators.
    EXPECT_EQ(
        QString(QByteArray::fromBase64(query.section('=', 1).toLatin1())),
        R"({"UserId":"7","Proccess":"CheckWithAddCoin","Value":"1000","RoomName":"oda","GameCount":"3","Key":")" +
            Md5Sum("7odaCheckWithAddCoin" + code) + R"(","KeyTwo":""})");

    Serve("/cron/checkcointimer",
          QJsonObject{
              {"Key", Md5Sum("7" + code + Setting("web/reply_tag"))}, {"Result", true}, {"Value", "1000"}});
    // Continue sends the kept award again. What differs from the failed try is the page's answer,
    // now with the key made from user, code and reply tag.
    ASSERT_OK(player->Tap("ContinueButtonProgressBar"));
    ASSERT_OK(WaitStatus(""));
    EXPECT_EQ(player->Statics().Coin, 1000);

    // Value is the wait in minutes, 5 × 60 = 300 seconds from now, with one second of slack for
    // the half second waited. Value2 becomes NextMin.
    Serve("/cron/checkcointimer", QJsonObject{{"Result", false}, {"Value", "5"}, {"Value2", "20"}});
    Coins().AddAdsCoin("7", {.Proccess = WebCoinRequests::kCoolDownCheck});
    player->Wait(0.5);
    EXPECT_EQ(Gateway().CoolDown.NextMin, 20);
    EXPECT_NEAR(player->GetEngine().Now().secsTo(Gateway().CoolDown.NextStartedTime), 300, 1);
}

TEST_F(OlderPathsTest, AnAwardStaysOpenUntilTheExactWordComesBack) {
    Coins().AddAdsCoin("7", {1000, "oda", 3, WebCoinRequests::kRewardCheck});
    ASSERT_OK(Dismiss("Ödül yüklenemedi. Geçici Ödül 2000 Puan!"));
    // The capital S is refused, while the reply below passes with a space before it and a line
    // break after it. Until then is_sending_rewards stays true and the award can be sent again.
    Serve("/cron/coin", QByteArray("Successfully"));
    Coins().TryAgainCoinSend();
    ASSERT_OK(WaitStatus("Puan Gönderilemedi. Tekrar Deneyiniz."));
    EXPECT_TRUE(Gateway().is_sending_rewards);
    Serve("/cron/coin", QByteArray(" successfully\n"));
    ASSERT_OK(player->Tap("ContinueButtonProgressBar"));
    ASSERT_OK(WaitStatus(""));
    EXPECT_FALSE(Gateway().is_sending_rewards);
}

}  // namespace
}  // namespace koz
