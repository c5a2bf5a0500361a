/*
 * Runs a whole client in the lobby and checks its coin display, the sound of a gain, the rewarded
 * advert and the world ranking. Each test starts with Enter, which launches the client and signs
 * it in. It then changes the balance through SetScore, taps buttons, or writes ranking rows to the
 * server. Texts, colours and visibility are read by object name after a Wait, because panels,
 * sounds and server answers arrive over time. The expected balances build on the day's gift that
 * comes with signing in.
 */
#include "lobby_fixture.h"

namespace koz {
namespace {

using testing::ElementsAre;
using LobbyCoinsTest = LobbyTest;

TEST_F(LobbyCoinsTest, AChangeSlidesInCountsTheBalanceAndAlwaysLeavesAgain) {
    ASSERT_OK(Enter());
    ASSERT_TRUE(player->Shown("WinnerCoinPanel"));  // With the day's gift.
    EXPECT_EQ(player->Text("MainCoinText"), "5,00K");

    // Despite its name, newvalue is a change and not a balance. The header still shows 5,000 while
    // the gift of 1,000 is on its panel, so the sum is 5,000 + 1,000 - 500 = 5,500.
    Gateway().Coins.SetScore({.newvalue = -500, .ShowCoin = true});
    player->Wait(1.5);
    EXPECT_EQ(player->Text("WinnerCoinPanel"), "-500,00");
    // The room property has the new balance after 1.5 seconds, while the header is read only once
    // the panel has left.
    EXPECT_EQ(Gateway().Rooms().LocalPlayer().properties["C"], 5500);
    player->Wait(1.5);
    EXPECT_TRUE(player->Shown("WinnerCoinPanel")) << "it stays long enough to be read";
    player->Wait(3.5);
    EXPECT_EQ(player->Text("MainCoinText"), "5,50K");
    EXPECT_FALSE(player->Shown("WinnerCoinPanel"));
}

// A gain rings, a loss or nothing does not; and once the player has turned the sound off, nothing does.
TEST_F(LobbyCoinsTest, OnlyAGainRingsAndNothingOnceTheSoundIsOff) {
    ASSERT_OK(Enter());
    // The gift is a gain too. Listening before it is over would put its sounds into the first
    // case, a change of 0, which expects none.
    player->Wait(6);  // The day's gift.
    QStringList rung;
    const QObject listener;
    player->GetEngine().GetAudio().Played.Listen(&listener, [&](const QString& sound, double) {
        // Keeping just these two names lets the exact comparisons below ignore whatever else is
        // played meanwhile.
        if (sound == "coins" || sound == "tile") rung << sound;
    });
    for (const int change : {0, -500, 2'500}) {
        Gateway().Coins.SetScore({.newvalue = change, .ShowCoin = true});
        player->Wait(6);
        EXPECT_EQ(rung, change > 0 ? QStringList({"coins", "tile"}) : QStringList()) << change;
        rung.clear();
    }
    ASSERT_OK(player->Tap("OptionButton"));
    // The slider counts once YesButton confirms it. The same 2,500 that rang above is then used
    // again, so the silence can only come from the setting.
    player->Find("SoundEffect")->SetValue(0);
    ASSERT_OK(player->Tap("YesButton"));
    Gateway().Coins.SetScore({.newvalue = 2'500, .ShowCoin = true});
    player->Wait(6);
    EXPECT_THAT(rung, testing::IsEmpty());
}

TEST_F(LobbyCoinsTest, TheAdvertOfferGivesTheVariantsBackEitherWay) {
    ASSERT_OK(Enter());
    ASSERT_OK(player->Tap("RewardedAdsButton"));
    EXPECT_TRUE(player->Shown("AdsWarningX"));
    EXPECT_EQ(player->Text("AdsWarningX/AdsWarningText"),
              "Kısa bir reklamı sonuna kadar izleyin, 1.000 puan kazanın.");
    // The offer blocks the variant buttons while it is open, so both ways out, closing it and
    // earning the reward, have to release them.
    EXPECT_FALSE(Clickable("IhaleOnlineButton"));
    ASSERT_OK(player->Tap("CloseAdsWarning"));
    EXPECT_TRUE(Clickable("IhaleOnlineButton"));

    player->Statics().bonusmenu = true;
    ASSERT_OK(Tap({"RewardedAdsButton", "AdsWarning/WatchAdsButton"}));
    EXPECT_EQ(player->Settings().GetInt("FirstAskAds"), 1);
    ASSERT_TRUE(player->WaitShown("AdvertContinue"));
    ASSERT_OK(player->Tap("AdvertContinue"));
    ASSERT_OK(WaitStatus("1,00KPt Kazandınız"));
    player->Wait(5);
    EXPECT_EQ(Status(), "");
    // 5,000 at the start, 1,000 from the gift and 1,000 from the advert.
    EXPECT_EQ(player->Text("MainCoinText"), "7,00K");
    EXPECT_TRUE(Clickable("IhaleOnlineButton"));
    EXPECT_FALSE(Clickable("RewardedAdsButton"));
}

TEST_F(LobbyCoinsTest, AnAdvertNeedsASignedInPlayer) {
    ASSERT_OK(Enter());
    ASSERT_OK(Tap({"OptionButton", "ClosedSession", "RewardedAdsButton"}));
    EXPECT_EQ(Status(), "Reklam izlemek için giriş yapmış olmalısınız!");
}

TEST_F(LobbyCoinsTest, TheRankingShortensNamesShowsThemLiterallyAndMarksThePlayer) {
    ASSERT_OK(Enter());
    ASSERT_OK(player->Tap("ShowWorldRanking"));
    player->Wait(0.5);
    EXPECT_TRUE(player->Shown("RankingEmptyText"));
    ASSERT_OK(player->Tap("CloseWorldRanking"));

    // The last is a Facebook player's, whose photo comes.
    for (int place = 1;
         const char* name : {"Abdurrahman Kaya", "Ali Kaya", "Karagöz", "Ğ<size=9>ğ", "Abdurrahman"}) {
        // Place 2 carries the player's own key, by which the row is recognised.
        const QString id = place == 2 ? Gateway().MAuthKey : place == 5 ? "900000000000002" : "00000";
        Write(QString("worldtopnew/%1/row").arg(place++),
              QJsonObject{{"fir_ids", id}, {"name", name}, {"coin", 12500}});
    }
    ASSERT_OK(player->Tap("ShowWorldRanking"));
    player->Wait(0.5);
    const std::vector<Object*> rows = player->Find("RankingContent")->Children();
    QStringList texts;
    for (const Object* row : rows) texts << TextIn(*row, "RankUserText");
    // A surname is cut to two letters and an eleven-letter first name to nine, while a short
    // single name stays whole. The tag in the fourth name has to come through PlainText as
    // ordinary characters.
    ASSERT_THAT(texts, ElementsAre("1-Abdurrahm..\n12,50K", "2-Ali Ka..\n12,50K", "3-Karagöz\n12,50K",
                                   "4-G<size=9>g\n12,50K", "5-Abdurrahm..\n12,50K"));
    EXPECT_EQ(rows[1]->Color(), QColor(154, 255, 141, 85)) << "the player's own, in green";
    EXPECT_NE(rows[1]->Color(), rows[0]->Color());
    EXPECT_EQ(rows[2]->Color(), rows[0]->Color());
    const auto photo = [&](int row) { return !rows[row]->Get("RankUserPhoto").GetSprite().photo.isNull(); };
    EXPECT_TRUE(player->WaitUntil([&] { return photo(4); }, 2));
    // Checked after the wait for the fifth row's photo, so this row has had the same time to get
    // one.
    EXPECT_FALSE(photo(0));
    EXPECT_FALSE(player->Shown("RankingEmptyText"));

    // Opened again once the ranking is empty, it says so.
    ASSERT_OK(player->Tap("CloseWorldRanking"));
    Write("worldtopnew", QJsonValue());
    ASSERT_OK(player->Tap("ShowWorldRanking"));
    player->Wait(0.5);
    EXPECT_TRUE(player->Shown("RankingEmptyText"));
}

// The player's own row, when not among the top, is read after the others.
TEST_F(LobbyCoinsTest, TheRankingOpenedAgainBeforeItsLastRowCameShowsEachRowOnce) {
    ASSERT_OK(Enter(LoginProvider::Google));
    for (int place = 1; place <= 3; ++place) {
        Write(QString("worldtopnew/%1/row").arg(place),
              QJsonObject{{"fir_ids", "00000"}, {"name", "Ali"}, {"coin", 1000 * place}});
    }
    const auto rows = [&] { return player->Find("RankingContent")->Children().size(); };
    // Slow answers leave a gap between the third row and the player's own row, in which the panel
    // can be closed and opened again.
    player->GetNetwork().SetDelay(0.4, 0.4);
    ASSERT_OK(player->Tap("ShowWorldRanking"));
    ASSERT_TRUE(player->WaitUntil([&] { return rows() == 3; }));
    ASSERT_OK(Tap({"CloseWorldRanking", "ShowWorldRanking"}));
    player->Wait(3);
    // Three rows and the player's own. A late answer to the first opening that still added its row
    // would make it more.
    EXPECT_EQ(rows(), 4U);
}

}  // namespace
}  // namespace koz
