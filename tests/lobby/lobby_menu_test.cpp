/*
 * Plays the lobby as a user would, with taps, keys and settings going in and shown texts, sprites,
 * stored records and connection state checked afterwards. A test either launches a phone and opens
 * the lobby or signs in by steps, or enters already signed in. Settings and database values that
 * the lobby reads on opening or at sign-in are written before that step, since a later write would
 * come too late for it. Waits stand before checks that something has not happened, so that a late
 * effect would still be caught.
 */
#include "lobby_fixture.h"
#include "services/pictures.h"
#include "table/scene_names.h"

namespace koz {
namespace {

using testing::ElementsAre;

TEST_F(LobbyTest, TheBackKeyAsksBeforeClosingTheGame) {
    Launch();
    ASSERT_OK(OpenLobby(*player));
    player->Back();
    EXPECT_EQ(player->Text("PrompText"), "Oyun Kapatılacak ?");
    ASSERT_OK(player->Tap("PromptNo"));
    // Refusing the question leaves the player where they were, not yet signed in, so the choice of
    // games stays hidden and the sign-in still works.
    EXPECT_FALSE(player->Shown("ChoiceGameType"));
    EXPECT_FALSE(player->Shown("AppleLoginButton"));
    ASSERT_OK(SignIn(*player));

    // Setting the flag by hand stands for a transfer of points that is still running. The same
    // prompt then carries a warning in place of the plain question.
    Gateway().is_sending_rewards = true;
    player->Key(Qt::Key_Backspace);
    EXPECT_EQ(player->Text("PrompText"), "Puan gönderme işlemi tamamlanmadı oyunu kapatmayınız!");
    // The warning only advises: the game keeps running until the player confirms, and confirming
    // closes it even while the flag is set.
    EXPECT_FALSE(player->GetEngine().HasQuit());
    ASSERT_OK(player->Tap("PromptYes"));
    EXPECT_TRUE(player->GetEngine().HasQuit());
}

TEST_F(LobbyTest, GoingOfflineDisconnectsAndOpensTheChosenScene) {
    ASSERT_OK(Enter());
    ASSERT_OK(TapOnPage(*player, Variant::ThreeSeats, "OfflineButton"));
    EXPECT_EQ(player->Text("PrompText"), "Offline Oyuna Geçmek İstediğinizden Emin Misiniz?");
    ASSERT_OK(player->Tap("PromptYes"));
    // The scene follows the page on which the button was tapped: the page for three seats leads to
    // this one.
    EXPECT_EQ(player->Scene(), "Gommeli");
    EXPECT_FALSE(Gateway().Rooms().IsConnected());
}

TEST_F(LobbyTest, OptionsAreStoredOnlyBySaving) {
    Launch();
    // The value is stored before the lobby opens. The selector then stands at index 0 for it,
    // while saving index 1 further down stores 1A62FFFF.
    player->Settings().SetString("BackGroundStyle", "123456FF");
    ASSERT_OK(OpenLobby(*player));
    ASSERT_OK(player->Tap("OptionButton"));
    EXPECT_EQ(Index("BackGroundStyle"), 0);
    // Nobody has signed in at this point, so the buttons that act on an account must not react.
    for (const char* button : {"ClosedSession", "DeleteAccount", "option_google_merge"})
        EXPECT_FALSE(Clickable(button)) << button;
    ASSERT_OK(player->Choose("CardListType", 0));
    // Leaving by NoButton drops the choice of 0, and the reopened menu reads the stored value
    // again, which is still 1.
    ASSERT_OK(Tap({"NoButton", "OptionButton"}));
    EXPECT_EQ(Index("CardListType"), 1);

    ASSERT_OK(player->Choose("BackGroundStyle", 1));
    ASSERT_OK(player->Choose("ThrowHelper", 1));
    ASSERT_OK(player->Tap("YesButton"));
    EXPECT_FALSE(player->Shown("OptionMenu"));
    EXPECT_EQ(player->Settings().GetString("BackGroundStyle"), "1A62FFFF");
    EXPECT_EQ(player->Settings().GetInt("ThrowHelper"), 1);
    // Saving also changes the table at once, without a restart: index 1 gives the sprite felt/1.
    EXPECT_EQ(player->Find("MyTable")->GetSprite().name, "felt/1");
}

TEST_F(LobbyTest, SigningOutForgetsThePlayerWithoutNewsOfALostConnection) {
    for (const LoginProvider provider : {LoginProvider::Google, LoginProvider::Facebook}) {
        ASSERT_OK(Enter(provider));
        ASSERT_OK(player->Tap("OptionButton"));
        EXPECT_EQ(player->Shown("option_google_merge/ismerged"), provider == LoginProvider::Google);
        player->Statics().RewardedShowAds = true;  // As any watched advert leaves it.
        ASSERT_OK(player->Tap("ClosedSession"));
        // Time for the disconnection to be reported. The status must stay empty, since the player
        // asked for it.
        player->Wait(2);
        EXPECT_EQ(Status(), "");
        EXPECT_FALSE(Gateway().Rooms().IsConnected());
        EXPECT_EQ(Read(Own("whoisonline", "status")), "Offline");
        EXPECT_EQ(player->Text("LoginWellcomeText"), "Lütfen Giriş Yapın");
        EXPECT_EQ(player->Text("MainCoinText"), "0,00");
        EXPECT_EQ(player->Find("UserPhoto")->GetSprite().name, kEmptyAvatar);
        // The photo is checked apart from the sprite's name, because a picture of the former
        // player could stay behind though the name was reset.
        EXPECT_TRUE(player->Find("UserPhoto")->GetSprite().photo.isNull());
        EXPECT_FALSE(player->Shown("ChoiceGameType"));
        EXPECT_TRUE(Clickable("GoogleLoginButton"));

        // A restart must not bring the old account back: after three seconds in the lobby there is
        // still no connection.
        Restart();
        ASSERT_OK(OpenLobby(*player));
        player->Wait(3);
        EXPECT_FALSE(Gateway().Rooms().IsConnected());
        world.Stop(*player);
    }
}

TEST_F(LobbyTest, TheLinkOfferSignsOutOfFacebookAlone) {
    // Written before entering, because the offer appears in the course of the sign-in.
    Write(kAdverts + QString("askgooglelogin"), "1");
    ASSERT_OK(Enter(LoginProvider::Facebook));
    // Planted to show that this sign-out spares the other stored sign-in keys, which are looked up
    // below.
    player->Settings().SetString("AppleUserId", "kept");
    ASSERT_OK(player->Tap("MergeSignOutButton"));
    EXPECT_FALSE(Device().Facebook.IsLoggedIn());
    EXPECT_TRUE(player->Settings().Has("LastLoginType"));
    EXPECT_TRUE(player->Settings().Has("AppleUserId"));
    player->Wait(1);
    ASSERT_OK(SignIn(*player, LoginProvider::Google));
}

// The name that the account's record holds is shown as it was written, at the sign-in and back from a table.
TEST_F(LobbyTest, ANameIsGreetedLiterallyAlsoBackFromATable) {
    ASSERT_OK(Enter());
    // The first entry creates the account's record. Only then can its name be replaced, and the
    // restart makes the client read it afresh.
    Write(Own("userlist", "name"), "<size=9>Ali");
    Restart();
    ASSERT_OK(SignIn(*player));
    // Read as markup, the size tag would vanish and leave just "Ali".
    EXPECT_EQ(player->Text("LoginWellcomeText"), "<size=9>Ali");
    ASSERT_OK(CreateRoom(*player, Variant::Auction));
    player->Back();
    ASSERT_OK(Tap({"LeaveRoomButton", "PromptYes"}));
    ASSERT_TRUE(player->WaitScene(scene::Lobby));
    EXPECT_EQ(player->Text("LoginWellcomeText"), "<size=9>Ali");
}

TEST_F(LobbyTest, TheLinkOfferWaitsForLater) {
    Write(kAdverts + QString("askgooglelogin"), "1");
    ASSERT_OK(Enter(LoginProvider::Facebook));
    ASSERT_OK(player->Tap("MergeLaterButton"));
    EXPECT_FALSE(player->Shown("MergeLoginPanel"));
    // Putting the offer off keeps the session, whereas MergeSignOutButton ends the Facebook login.
    EXPECT_TRUE(Gateway().Rooms().IsConnected());
}

TEST_F(LobbyTest, TheDeletionDialogClosesWhicheverTheAnswer) {
    ASSERT_OK(Enter());
    ASSERT_OK(Tap({"OptionButton", "DeleteAccount", "DeleteAccountCancel"}));
    EXPECT_FALSE(player->Shown("DeleteAccountMenu"));
    // A request sent by mistake would have reached the server within this second. The option menu
    // is still open underneath, so the next taps begin at DeleteAccount.
    player->Wait(1);
    EXPECT_TRUE(Read("deletelist").isNull());
    ASSERT_OK(Tap({"DeleteAccount", "DeleteAccountConfirm"}));
    EXPECT_FALSE(player->Shown("DeleteAccountMenu"));
    ASSERT_OK(Dismiss("Silme isteğiniz işleme alındı!"));
}

TEST_F(LobbyTest, ABanEndsTheConnectionAndStaysReadable) {
    ASSERT_OK(Enter(LoginProvider::Facebook));
    Gateway().Menu()->ShowBannedMessage("Hile", "2 gün");
    player->Wait(1);
    EXPECT_EQ(player->Text("WarningSubject"), "! ENGELLENDİ !");
    // The message is put together from the reason, a fixed line and the time left, each on its own
    // line.
    EXPECT_EQ(player->Text("WarningPanelMessageText"), "Hile\nHesabınızın açılması için kalan süre\n2 gün");
    EXPECT_FALSE(Gateway().Rooms().IsConnected());
    EXPECT_FALSE(Device().Facebook.IsLoggedIn());
    ASSERT_OK(player->Tap("CloseWarningPanel"));
}

TEST_F(LobbyTest, TheInformationPanelAndTheRatingDialogOpenTheirPages) {
    Launch();
    // Four plays counted before the sign-in bring up the rating dialog, which has to be answered
    // before the lobby's other buttons.
    player->Settings().SetFloat("play_count", 4);
    ASSERT_OK(SignIn(*player));
    ASSERT_OK(Tap(
        {"RateNowButton", "InfoButton", "PrivacyPolicyButton", "FcbButton", "FenrikButton", "DavloButton"}));
    // Six taps leave four addresses, in the order of the taps, as some buttons only change what
    // the panel shows.
    EXPECT_THAT(opened, ElementsAre("https://koz.example/android", "https://koz.example/online/privacy.html",
                                    "https://koz.example/facebook", "https://koz.example/davlo/android"));
    EXPECT_EQ(Record()["rateus"], 7);
}

// Only a rating opens the store's page; a player who puts it off is asked again another time.
TEST_F(LobbyTest, TheRatingDialogOpensTheStoreOnlyForARating) {
    Launch();
    for (const auto& [answer, rate] : {std::pair{"RateLaterButton", 0}, {"RateNeverButton", 2}}) {
        // Set again in each round, so that the dialog appears whatever the earlier answer did to
        // the count.
        player->Settings().SetFloat("play_count", 4);
        ASSERT_OK(SignIn(*player));
        ASSERT_OK(player->Tap(answer));
        player->Wait(0.3);
        EXPECT_FALSE(player->Shown("RateBox")) << answer;
        EXPECT_THAT(opened, testing::IsEmpty()) << answer;
        // Putting it off leaves 0, which is also what a missing entry reads as, and refusing for
        // good stores 2. Rating stores 7, as the test above shows.
        EXPECT_EQ(Record()["rateus"].toInt(), rate) << answer;
        Restart();
    }
}

TEST_F(LobbyTest, ALargeBannerLiftsThePanelsOnce) {
    Launch();
    ASSERT_OK(OpenLobby(*player));
    player->Settings().SetString("largeb", "l6");
    // The second call must change nothing: lifting twice would give 70 instead of 35.
    for (int call = 0; call < 2; ++call) Gateway().Menu()->ScaleUIFromBannerMode();
    EXPECT_EQ(player->Find("ChoiceGameType")->Position(), QPointF(0, 35));
}

TEST_F(LobbyTest, NoControlLiesUnderTheBannerOnAnyScreen) {
    // The shapes run from squat to slim, 3:4, 9:16 and 3:7, since the panels are scaled
    // differently on each.
    for (const Screen& screen :
         {Screen::Phone(720, 960), Screen::Phone(540, 960), Screen::Phone(540, 1260)}) {
        AppOptions options = world.OptionsFor("ayse");
        options.engine.screen = screen;
        player = &world.Start(options);
        ASSERT_OK(SignIn(*player));
        ASSERT_OK(TapOnPage(*player, Variant::Spades, "CreateRoomButton"));
        for (const char* name : {"CreateRoomProccButton", "ShowWorldRanking", "ButtonLeft"}) {
            const Object& canvas = *player->Find("NewMenu");
            const QQuickItem* button = player->Find(name)->Item();
            // Positions are only valid once the pending layout has been carried out.
            player->GetEngine().GetStage().Layout();
            // The button's lower left corner is mapped into the canvas, where y grows downwards.
            // With a canvas 960 high and an inset of 100, for instance, the edge may lie at 860 at
            // most.
            EXPECT_LE(button->mapToItem(canvas.Item(), {0, button->height()}).y(),
                      canvas.Size().height() - canvas.Read("bottomInset").toDouble())
                << name << " at " << screen.width << 'x' << screen.height;
        }
        world.Stop(*player);
    }
}

}  // namespace
}  // namespace koz
