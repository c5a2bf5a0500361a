/*
 * Takes players through password accounts and the Facebook, Google and Apple test logins. A
 * provider's login opens the account chooser and yields a token, which SignIn or Link then
 * exchanges for a session with the server. Restart builds a new platform on the same stored
 * settings, so whatever still holds after it was stored. Where the server's real logic would not
 * give the answer a test needs, Serve puts a fixed one in its place.
 */
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include "platform/platform_fixture.h"

namespace koz {
namespace {

constexpr auto kEmail = "device@guest.example";
constexpr auto kPassword = "0123456789abcdef";

QString Sha256(const QByteArray& text) {
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

class SignInTest : public PlatformFixture {
protected:
    // The login has already begun when this is called, as it is an argument; the button appears
    // once the chooser has its accounts.
    template <class T>
    Result<T> Pick(const QString& button, const Task<T>& login) {
        EXPECT_TRUE(driver.WaitShown(button));
        EXPECT_TRUE(driver.Tap(button));
        return Await(login);
    }
    Task<Account> SignIn(const char* provider, const QString& token, const QString& raw_nonce = {}) {
        return platform->Accounts.SignIn(Credential::Token(provider, token, raw_nonce));
    }
    // Asks the server directly, past the client's own account state, whether it still knows the
    // session.
    Task<QJsonObject> AskServerAbout(const QString& token) {
        return platform->Http.PostJson(platform->Settings.server + "/accounts/session", {{"token", token}});
    }
};

TEST_F(SignInTest, ASessionSurvivesARestartUntilTheSignOut) {
    EXPECT_TRUE(Await(platform->Accounts.ProvidersOf(kEmail)).value.isEmpty());
    const QString id = Await(platform->Accounts.CreateAccount(kEmail, kPassword)).value.id;
    EXPECT_EQ(id, LoopbackServer::UserIdOf(provider_id::kPassword, kEmail));

    // The new platform starts with the network cut, so the user can only come from the stored
    // settings, and being offline must not count as signed out.
    network.Cut(1);
    Restart();
    driver.Wait(2);
    EXPECT_EQ(platform->Accounts.CurrentUserId(), id) << "also while the server is away";
    EXPECT_EQ(ErrorOf(platform->Db.Reference("userlist/" + id).GetValue()), "");

    // Must be read before the sign-out, after which the client no longer has it. The server is
    // asked about it later, to show that the session ended there too and was not merely forgotten
    // here.
    const QString token = platform->Accounts.SessionToken();
    platform->Accounts.SignOut();
    EXPECT_EQ(ErrorOf(platform->Db.Reference("userlist/" + id).GetValue()),
              database_error::kPermissionDenied);
    driver.Wait(3);
    EXPECT_EQ(ErrorOf(AskServerAbout(token)), account_error::kNotSignedIn);
    Restart();
    EXPECT_FALSE(platform->Accounts.CurrentUser());
    EXPECT_EQ(Await(platform->Accounts.SignIn(Credential::Password(kEmail, kPassword))).value.id, id);
}

TEST_F(SignInTest, AStoredSessionIsKeptFromOtherServersAndDroppedOnceItHasEnded) {
    Await(platform->Accounts.CreateAccount(kEmail, kPassword));
    // Ends the session behind the client's back: the request does not go through Accounts, so the
    // stored session stays and looks valid.
    Await(platform->Http.PostJson(platform->Settings.server + "/accounts/sign-out",
                                  {{"token", platform->Accounts.SessionToken()}}));
    Restart("https://elsewhere.example");
    EXPECT_EQ(platform->Accounts.SessionToken(), "");
    Restart();
    // The stored session is believed at first, and dropped only when the server's answer has come.
    EXPECT_TRUE(platform->Accounts.CurrentUser());
    driver.Wait(1);
    EXPECT_FALSE(platform->Accounts.CurrentUser());
}

TEST_F(SignInTest, ALateAnswerDoesNotUndoASignOut) {
    const auto late = platform->Accounts.CreateAccount(kEmail, kPassword);
    // The account's answer is still on its way. Signing out cancels the task, so that the answer
    // cannot sign the player in afterwards.
    platform->Accounts.SignOut();
    EXPECT_TRUE(Await(late).IsCanceled());
    EXPECT_FALSE(platform->Accounts.CurrentUser());
}

TEST_F(SignInTest, FacebookRemembersTheChosenAccountAndBindsTheLimitedLoginToItsNonce) {
    Await(platform->Facebook.Initialize());
    ASSERT_TRUE(Pick("TestAccount1", platform->Facebook.LogInLimited(Sha256("raw"))).Ok());
    EXPECT_FALSE(driver.Shown("TestAccountChooser"));
    const QString limited = platform->Facebook.AuthenticationToken();
    // The login was given the hash of "raw", and the sign-in must present the raw text that fits
    // it. A wrong nonce fails, and so does the right one under another provider's name.
    EXPECT_EQ(ErrorOf(SignIn(provider_id::kFacebook, limited, "other")), account_error::kInvalidCredential);
    EXPECT_EQ(ErrorOf(SignIn(provider_id::kGoogle, limited, "raw")), account_error::kInvalidCredential);
    const Account account = Await(SignIn(provider_id::kFacebook, limited, "raw")).value;
    EXPECT_EQ(account.providers, QStringList{provider_id::kFacebook});

    Restart();
    Await(platform->Facebook.Initialize());
    EXPECT_EQ(Await(platform->Facebook.FetchProfile()).value.Name(), "Mehmet Kaya");
    // The ordinary access token must lead to the same account as the limited login did.
    EXPECT_EQ(Await(SignIn(provider_id::kFacebook, platform->Facebook.AccessToken())).value.id, account.id);
    // Tokens that arrive for somebody else are not the player's.
    Serve("/test-accounts/token", R"({"profile": {"id": "900000000000003"}, "access_token": "t"})");
    // The served profile has another id than the chosen account, so the fetch fails and the token
    // "t" that came with it is not taken over.
    EXPECT_EQ(ErrorOf(platform->Facebook.FetchProfile()), account_error::kNotSignedIn);
    EXPECT_NE(platform->Facebook.AccessToken(), "t");

    platform->Facebook.LogOut();
    Restart();
    Await(platform->Facebook.Initialize());
    EXPECT_FALSE(platform->Facebook.IsLoggedIn());
}

TEST_F(SignInTest, GoogleSignsInSilentlyOnlyAfterAChoice) {
    EXPECT_EQ(ErrorOf(platform->Google.SignInSilently()), account_error::kNotSignedIn);
    const ProviderGrant chosen = Pick("TestAccount0", platform->Google.SignIn()).value;
    // The choice is stored, so the silent sign-in works in a new platform without showing the
    // chooser.
    Restart();
    const ProviderGrant silent = Await(platform->Google.SignInSilently()).value;
    EXPECT_EQ(Await(SignIn(provider_id::kGoogle, silent.id_token)).value.id,
              LoopbackServer::UserIdOf(provider_id::kGoogle, chosen.profile.id));
    // Backing out of another choice keeps the account that was remembered.
    EXPECT_TRUE(Pick("TestAccountCancel", platform->Google.SignIn()).IsCanceled());
    EXPECT_EQ(Await(platform->Google.SignInSilently()).value.profile.id, chosen.profile.id);
    platform->Google.SignOut();
    EXPECT_EQ(ErrorOf(platform->Google.SignInSilently()), account_error::kNotSignedIn);
}

TEST_F(SignInTest, AGuestLinksApple) {
    Await(platform->Accounts.CreateAccount(kEmail, kPassword));
    const ProviderGrant grant = Pick("TestAccount0", platform->Apple.SignIn(Sha256("raw"))).value;
    EXPECT_EQ(ErrorOf(platform->Accounts.Link(Credential::Token(provider_id::kApple, grant.id_token, "raw"))),
              "");
    Restart();
    // Read straight after the restart, with no wait, so the linked provider must have been stored
    // with the session.
    EXPECT_EQ(platform->Accounts.CurrentUser()->providers,
              (QStringList{provider_id::kApple, provider_id::kPassword}));
}

TEST_F(SignInTest, TheChooserCanBeLeftInEveryWay) {
    EXPECT_TRUE(Pick("TestAccountCancel", platform->Google.SignIn()).IsCanceled());

    const auto replaced = platform->Google.SignIn();
    ASSERT_TRUE(driver.WaitShown("TestAccountChooser"));
    // There is one chooser for all providers: a second login takes it over and cancels the first.
    // The notice must then speak of Facebook, not Google.
    const auto login = platform->Facebook.LogIn();
    EXPECT_TRUE(Await(replaced).IsCanceled());
    driver.Wait(1);
    EXPECT_TRUE(driver.Text("TestAccountNotice").contains("gerçek Facebook girişi değildir"));
    driver.Back();
    EXPECT_TRUE(Await(login).IsCanceled());
    EXPECT_FALSE(driver.Shown("TestAccountChooser"));

    // The list of accounts never arrives, so the login must end by a timeout instead of waiting
    // for a chooser that cannot open.
    network.Cut(100, CutKind::Silent);
    EXPECT_EQ(ErrorOf(platform->Google.SignIn()), network_failure::kTimeout);
}

TEST_F(SignInTest, TestAccountsHavePicturesOfTheirOwnAtEveryAddress) {
    const QString site = platform->Settings.server;
    const QImage first =
        Await(platform->Http.GetImage(site + "/900000000000001/picture?height=100&width=100")).value;
    EXPECT_EQ(first.size(), QSize(100, 100));
    // The id may stand in the path or in the query, and each account has a picture that differs
    // from the other's.
    EXPECT_NE(
        Await(platform->Http.GetImage(site + "/picture?ids=900000000000002&width=100&height=100")).value,
        first);
    EXPECT_EQ(ErrorOf(platform->Http.GetImage(site + "/42/picture")), "not-found");

    const ProviderProfile profile = Pick("TestAccount2", platform->Google.SignIn()).value.profile;
    const QJsonObject person =
        Await(platform->Http.GetJson(site + "/v1/people/" + profile.id + "?personFields=photos&key=k")).value;
    EXPECT_EQ(person["photos"][0]["url"].toString(), profile.picture_url);
    EXPECT_EQ(ErrorOf(platform->Http.GetImage(profile.picture_url)), "");
}

// A success that names no account or no session signs nobody in: the player could prove nothing with it.
TEST_F(SignInTest, AnAnswerWithoutAnAccountAndASessionSignsNobodyIn) {
    // In turn: no token, no user, an empty user, an array instead of an object, and no JSON at
    // all. None may leave a user or a token behind.
    const QByteArray answers[] = {R"({"user_id": "u1", "providers": ["password"]})", R"({"token": "t1"})",
                                  R"({"user_id": "", "token": "t1"})", "[]", "signed in"};
    for (const QByteArray& answer : answers) {
        Serve("/accounts/sign-in", answer);
        EXPECT_EQ(ErrorOf(platform->Accounts.SignIn(Credential::Password(kEmail, kPassword))),
                  http_error::kBadAnswer)
            << answer.toStdString();
        EXPECT_FALSE(platform->Accounts.CurrentUser());
        EXPECT_EQ(platform->Accounts.SessionToken(), "");
    }
}

// However many test accounts an answer lists, the chooser shows a screenful; with none it fails at once.
TEST_F(SignInTest, TheChooserShowsAtMostTwentyAccountsAndFailsWithoutAny) {
    const auto list = [this](int count) {
        QJsonArray accounts;
        for (int n = 0; n < count; ++n) accounts.append(QJsonObject{{"id", QString::number(n)}});
        Serve("/test-accounts", QJsonDocument(QJsonObject{{"accounts", accounts}}).toJson());
    };
    list(0);
    EXPECT_EQ(ErrorOf(platform->Google.SignIn()), http_error::kBadAnswer);
    EXPECT_FALSE(driver.Shown("TestAccountChooser"));

    list(25);
    const auto login = platform->Google.SignIn();
    ASSERT_TRUE(driver.WaitShown("TestAccountChooser"));
    EXPECT_EQ(platform->Chooser.Entries().size(), 20U);
    // Of 25 accounts 20 are shown, with the indices 0 to 19. Picks just outside, -1 and 20, are
    // ignored, and the login goes on waiting.
    for (const int outside : {-1, 20}) platform->Chooser.Pick(outside);
    driver.Wait(1);
    EXPECT_FALSE(login.IsCompleted());
    EXPECT_TRUE(Pick("TestAccountCancel", login).IsCanceled());
}

}  // namespace
}  // namespace koz
