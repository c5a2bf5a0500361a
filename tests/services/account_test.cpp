/*
 * Plays the account screens by tapping named buttons, then checks what the player sees against
 * what the database holds. A test usually launches a player, signs in, acts, dismisses a message
 * by its exact text and reads the stored record. Restart is used to show what outlives the running
 * game, and it has to be followed by a new sign-in before the signed-in state can be looked at.
 */
#include "services_fixture.h"

namespace koz {
namespace {

class AccountTest : public ServicesTest {
protected:
    // Opens the options only when the button is not on screen already, as it is on the merge
    // panel. The account number picks a row in the provider's list, so two players who choose the
    // same number get the same provider account. The first tap that fails is returned.
    Outcome Link(const QString& button, int account = 0) {
        if (!player->Shown(button)) {
            if (const Outcome options = player->Tap("OptionButton"); !options) return options;
        }
        if (const Outcome tapped = player->Tap(button); !tapped) return tapped;
        const QString row = "TestAccount" + QString::number(account);
        player->WaitShown(row);
        return player->Tap(row);
    }

    Outcome AskForDeletion() {
        for (const char* button : {"OptionButton", "DeleteAccount", "DeleteAccountConfirm"}) {
            if (const Outcome tapped = player->Tap(button); !tapped) return tapped;
        }
        return {};
    }
};

TEST_F(AccountTest, AGuestLinksProvidersAndFindsTheSameAccountOnAnotherPhone) {
    Launch(System::IPhone);
    ASSERT_OK(SignIn(*player));
    for (const char* button : {"option_google_merge", "option_facebook_merge"}) {
        ASSERT_OK(Link(button));
        ASSERT_OK(Dismiss("Hesabınız ilişkilendirildi!"));
        EXPECT_FALSE(Clickable(button));
    }
    EXPECT_EQ(Record()["merged"], "1");
    EXPECT_EQ(Record()["name"], "Misafir.1");

    // Linking Google and Facebook left the guest name alone; linking Apple replaces it, both in
    // the record and on screen.
    ASSERT_OK(Link("option_apple_merge"));
    ASSERT_OK(Dismiss("Hesabınız ilişkilendirildi!"));
    player->Wait(0.3);
    EXPECT_NE(Record()["name"], "Misafir.1");
    EXPECT_EQ(Record()["shortname"], player->Text("LoginWellcomeText"));

    Player& other = world.Start("other phone");
    ASSERT_OK(SignIn(other, LoginProvider::Google));
    // Both phones chose Google account 0, so the second must arrive at the first one's key instead
    // of a new account.
    EXPECT_EQ(GatewayOf(other).MAuthKey, Gateway().MAuthKey);

    // Signing in as a guest again does not undo what the provider has written.
    Restart();
    ASSERT_OK(SignIn(*player));
    EXPECT_EQ(player->Text("LoginWellcomeText"), "Elif Şahin");
}

TEST_F(AccountTest, AFacebookPlayerIsOfferedALinkUntilOneSucceeds) {
    // Takes Google account 0 before the test's own player exists. Linking to it is then refused,
    // and account 1 is still free.
    ASSERT_OK(SignIn(world.Start("owner of the first Google account"), LoginProvider::Google));
    Write(kAdverts + QString("askgooglelogin"), "1");
    Launch();
    ASSERT_OK(SignIn(*player, LoginProvider::Facebook));
    ASSERT_TRUE(player->Shown("MergeLoginPanel"));
    ASSERT_OK(Link("MergeGoogleButton"));
    ASSERT_OK(Dismiss("Bu hesap oyunda kullanıldığı için ilişkilendirme yapılamaz!"));
    ASSERT_OK(Link("MergeGoogleButton", 1));
    ASSERT_OK(Dismiss("Hesabınız ilişkilendirildi!"));
    EXPECT_FALSE(player->Shown("MergeLoginPanel"));

    player->Wait(0.3);
    // Clears the stored mark while the provider stays linked. The repeated merge is told that the
    // link exists, and must still put the mark back to 1.
    Write(Own("userlist", "merged"), {});
    Gateway().Links.MergeAccount({.Provider = LoginProvider::Google});
    ASSERT_OK(Dismiss("Bu hesapla zaten ilişki kurulmuş"));
    player->Wait(0.3);
    EXPECT_EQ(Read(Own("userlist", "merged")), "1");
    Restart();
    ASSERT_OK(OpenLobby(*player));
    ASSERT_OK(WaitSignedIn(*player));
    EXPECT_FALSE(player->Shown("MergeLoginPanel"));
}

TEST_F(AccountTest, ADeletionRequestSignsOutOnlyOnceItIsStored) {
    Launch();
    ASSERT_OK(SignIn(*player));
    Device().Db.SetSessionToken("");  // So the server refuses the write.
    ASSERT_OK(AskForDeletion());
    ASSERT_OK(Dismiss("Üzgünüz işlem gerçekleşmedi!"));
    // A refused write must leave the player signed in and connected, with no request stored.
    EXPECT_TRUE(Gateway().Auth().CurrentUser() && Gateway().Rooms().IsConnected());
    EXPECT_TRUE(Read("deletelist").isNull());

    Restart();
    ASSERT_OK(SignIn(*player));
    ASSERT_OK(AskForDeletion());
    ASSERT_OK(Dismiss("Silme isteğiniz işleme alındı!"));
    EXPECT_EQ(Read(Own("deletelist", "delete")), "1");
    // The stored time may not lie before this sign-in.
    EXPECT_GE(Read(Own("deletelist", "time")).toInteger(), Gateway().LastLoginTime);
    EXPECT_FALSE(Gateway().Auth().CurrentUser());
    EXPECT_TRUE(Clickable("GuestLoginButton"));
}

TEST_F(AccountTest, EveryFifthSignInAsksForARatingUntilThePlayerDeclinesOrRates) {
    Launch();
    QString id;
    // The setting counts earlier sign-ins: with 3 this is the fourth and nothing is asked, with 4
    // it is the fifth and the box appears. With 9 it would be due again, but the player has
    // declined by then.
    for (const auto& [earlier_sign_ins, asks] : {std::pair{3, false}, {4, true}, {9, false}}) {
        player->Settings().SetFloat("play_count", earlier_sign_ins);
        ASSERT_OK(SignIn(*player));
        // Kept for the second loop, which writes to the record after a restart and before the next
        // sign-in.
        id = Gateway().MAuthKey;
        ASSERT_EQ(player->Shown("RateBox"), asks) << earlier_sign_ins;
        if (asks) ASSERT_OK(player->Tap("RateNeverButton"));
        player->Wait(0.3);
        Restart();
    }
    // Both rounds are a fifth sign-in, so only the stored value decides: 7 keeps the box away and
    // 6 lets it appear.
    for (const auto& [rate, asks] : {std::pair{7, false}, {6, true}}) {
        Write("userlist/" + id + "/rateus", rate);
        player->Settings().SetFloat("play_count", 4);
        ASSERT_OK(SignIn(*player));
        EXPECT_EQ(player->Shown("RateBox"), asks) << rate;
        Restart();
    }
}

TEST_F(AccountTest, PresenceComesBackWithTheConnection) {
    Launch();
    ASSERT_OK(SignIn(*player, LoginProvider::Google));
    const auto is = [this](const char* status) { return Read(Own("whoisonline", "status")) == status; };
    // The second cut shows that the offline mark is prepared again after each reconnection, and
    // not just once at sign-in.
    for (int cut = 0; cut < 2; ++cut) {
        player->GetNetwork().Cut(2);
        ASSERT_TRUE(player->WaitUntil([&] { return is("Offline"); }, 2));
        ASSERT_TRUE(player->WaitUntil([&] { return is("Online"); }));
        player->Wait(0.5);
    }
}

}  // namespace
}  // namespace koz
