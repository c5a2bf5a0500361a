/*
 * Plays a client against a loopback server and checks three exchanges with it: the upload of the
 * stored log, the world ranking and the forced update. The fixture's tests call Launch and then
 * sign in or open the lobby before they touch a screen. The update test builds a new World for
 * each case instead, because the server's demand is part of the configuration that a World starts
 * with.
 */
#include "engine/markup.h"
#include "services/web/web_socket.h"
#include "services_fixture.h"

namespace koz {
namespace {

using testing::ElementsAre;
using WebServiceTest = ServicesTest;

TEST_F(WebServiceTest, TheStoredLogIsEmptiedOnlyOnceTheServerHasTakenIt) {
    const QString log = ",kopma=>>>>~~~???_ğ\"";  // Its Base64 holds "+" and "/".
    Launch();
    ASSERT_OK(OpenLobby(*player));
    // Stores the log afresh on each call, so what is read back after a second shows the fate of
    // this upload alone.
    const auto upload = [&] {
        player->Settings().SetString(kStoredLogs, log);
        player->Component<MyWebSocket>()->SendLogs("user", log, "oda");
        player->Wait(1);
        return player->Settings().GetString(kStoredLogs);
    };
    EXPECT_EQ(upload(), "");
    player->GetEngine().GetConfig().Set("web/log_tag", "bad");
    EXPECT_EQ(upload(), log);
    player->GetNetwork().SetServerReachable(false);
    EXPECT_EQ(upload(), log);
}

TEST_F(WebServiceTest, TheRankingEndsWithThePlayersOwnRow) {
    const auto row = [](const QString& id, const char* name) {
        // Each row carries rank 77, so a shown 2 or 10 can only come from the key it was written
        // under.
        return QJsonObject{{"fir_ids", id}, {"name", name}, {"coin", 9000}, {"rank", 77}};
    };
    const auto places = [this] {
        QStringList shown;
        EXPECT_TRUE(player->Tap("ShowWorldRanking"));
        player->Wait(1);
        // The place is the text before the first hyphen of a line.
        for (const Object* line : player->Find("RankingContent")->Children())
            shown << PlainText(line->Get("RankUserText").Text()).section('-', 0, 0);
        EXPECT_TRUE(player->Tap("CloseWorldRanking"));
        return shown;
    };
    // As text "10" sorts before "2", so the expected order shows that places are compared as
    // numbers.
    Write("worldtopnew/2/b", row("b", "Banu"));
    Write("worldtopnew/10/a", row("a", "Ali"));
    Launch();
    ASSERT_OK(SignIn(*player, LoginProvider::Google));
    // Until the player's own rank is stored, the last row holds a placeholder in its stead.
    EXPECT_THAT(places(), ElementsAre("2", "10", "Güncellenecek"));
    Write(Own("worldallranknew"), row(Gateway().MAuthKey, "Elif"));
    EXPECT_THAT(places(), ElementsAre("2", "10", "77"));
    // Once the player is in the list itself, no extra row follows.
    Write("worldtopnew/1/me", row(Gateway().MAuthKey, "Elif"));
    EXPECT_THAT(places(), ElementsAre("1", "2", "10"));
}

TEST_F(WebServiceTest, ARankingThatCannotBeReadSaysSo) {
    Launch();
    ASSERT_OK(OpenLobby(*player));
    // Cut off only after the lobby is open, so that the ranking alone fails.
    player->GetNetwork().SetServerReachable(false);
    ASSERT_OK(player->Tap("ShowWorldRanking"));
    ASSERT_OK(Dismiss("Skorlar Yülenemedi! Daha sonra tekrar deneyiniz."));
}

TEST(ForcedUpdate, CoversTheLobbyOnlyOnTheServersOwnDemand) {
    // A minimum of 1001 brings the screen up and 1000 does not. A link that is not a web address
    // gives way to the store's, while a blank link or a wrong code brings no screen at all.
    const struct {
        int minimum_version;
        const char* link;
        bool genuine;
        QString opens;  // Empty: no update screen.
    } cases[] = {{1001, "https://koz.example/new", true, "https://koz.example/new"},
                 {1001, "file:///etc/passwd", true, Config().Text("links/android_store")},
                 {1000, "https://koz.example/new", true, ""},
                 {1001, "  ", true, ""},
                 {1001, "https://koz.example/new", false, ""}};
    for (const auto& [minimum_version, link, genuine, opens] : cases) {
        server::Config config = LoopbackServer::DefaultConfig();
        config.minimum_version = minimum_version;
        config.update_link = link;
        if (!genuine) config.update_code = "forged";
        World world(1, config);
        Player& player = world.Start("ayse");
        QString opened;
        player.GetEngine().UrlOpened.Listen(&GatewayOf(player),
                                            [&](const QUrl& url) { opened = url.toString(); });
        ASSERT_OK(OpenLobby(player));
        player.Wait(1);
        EXPECT_EQ(player.Shown("GuestLoginButton"), opens.isEmpty()) << link;
        // The result goes unchecked, since without the screen there is nothing to tap and `opened`
        // must stay empty.
        player.Tap("ForceUpdateButton");
        EXPECT_EQ(opened, opens);
    }
}

}  // namespace
}  // namespace koz
