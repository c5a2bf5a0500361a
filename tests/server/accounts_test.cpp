#include <gmock/gmock.h>

#include <jwt/algorithm.hpp>

#include "server/web_fixture.h"

namespace koz::server {
namespace {

namespace json = boost::json;
using testing::HasSubstr;

constexpr auto kEmail = "device-4711@guest.example";
constexpr auto kPassword = "correct horse";
constexpr Millis kDay = 24 * 60 * 60 * kSecond;

std::string Encode(const std::string& text) { return EncodeBase64(text, Base64Kind::UrlUnpadded); }

class AccountsTest : public WebFixture {
protected:
    AccountsTest() {
        const std::string keys = WriteFile("keys.pem", IdTokenSigner().PublicKey() + signer.PublicKey());
        config.google = {"https://google.example", "koz-app", keys};
        config.apple = {"https://apple.example", "koz-app", keys};
    }

    json::object Create(const std::string& email = kEmail) {
        return Post("/accounts/create", {{"email", email}, {"password", kPassword}});
    }
    json::object SignIn(const std::string& email, const std::string& password) {
        return Post("/accounts/sign-in",
                    {{"provider", "password"}, {"email", email}, {"password", password}});
    }
    json::object Claims(const std::string& subject) {
        return {{"iss", config.google.issuer},
                {"aud", "koz-app"},
                {"sub", subject},
                {"exp", clock.Now() / kSecond + 600}};
    }
    json::object SignInWithGoogle(const std::string& token, const std::string& nonce = "") {
        return Post("/accounts/sign-in", {{"provider", "google.com"}, {"id_token", token}, {"nonce", nonce}});
    }
    json::object Link(const json::value& session, const std::string& subject) {
        return Post(
            "/accounts/link",
            {{"token", session}, {"provider", "google.com"}, {"id_token", signer.Sign(Claims(subject))}});
    }
    json::object Session(const json::value& token) { return Post("/accounts/session", {{"token", token}}); }

    IdTokenSigner signer;
};

TEST_F(AccountsTest, APasswordOpensItsOwnAccountOnly) {
    EXPECT_EQ(Post("/accounts/providers", {{"email", kEmail}})["providers"], json::array());
    const json::value user_id = Create().at("user_id");
    EXPECT_EQ(Post("/accounts/providers", {{"email", kEmail}})["providers"], json::parse(R"(["password"])"));

    EXPECT_EQ(SignIn("Device-4711@Guest.Example", kPassword)["user_id"], user_id);
    EXPECT_EQ(SignIn(kEmail, "wrong horse")["error"], "invalid-credential");
    EXPECT_EQ(SignIn("nobody@guest.example", kPassword)["error"], "invalid-credential");
    EXPECT_EQ(Create()["error"], "email-in-use");
    EXPECT_NE(Create("other@guest.example").at("user_id"), user_id);
}

TEST_F(AccountsTest, BadRequestsGetTheirError) {
    const struct {
        std::string target, body, error;
    } cases[] = {
        {"/accounts/create", R"({"email":"no-at-sign","password":"long enough"})", "invalid-email"},
        {"/accounts/create", R"({"email":7,"password":"long enough"})", "invalid-email"},
        {"/accounts/create", R"({"email":"@koz.example","password":"long enough"})", "invalid-email"},
        {"/accounts/create", R"({"email":"a@b","password":"short"})", "weak-password"},
        {"/accounts/create", "[1, 2", "bad-request"},
        {"/accounts/create", R"({"email":"a@b","password":")" + std::string(20'000, 'x') + "\"}",
         "bad-request"},
        {"/accounts/sign-in", R"({"provider":"elsewhere.example"})", "invalid-credential"},
        {"/accounts/session", "{}", "not-signed-in"},
        {"/accounts/promote", "{}", "not-found"},
        {"/accounts/%zz", "{}", "bad-request"},
    };
    for (const auto& [target, body, error] : cases) {
        EXPECT_THAT(Ask({.method = "POST", .target = target, .body = body}).body, HasSubstr(error))
            << body.substr(0, 60);
    }
}

TEST_F(AccountsTest, ASessionOutlivesARestartButNotASignOutOrItsTime) {
    config.database.clear();
    const json::object first = Create();
    const json::value second = SignIn(kEmail, kPassword).at("token");
    Start();
    EXPECT_EQ(Session(first.at("token"))["user_id"], first.at("user_id"));

    Post("/accounts/sign-out", {{"token", first.at("token")}});
    EXPECT_EQ(Session(first.at("token"))["error"], "not-signed-in");
    clock.Advance(config.session_days * kDay - 1);
    EXPECT_EQ(Session(second)["user_id"], first.at("user_id"));
    clock.Advance(1);
    EXPECT_EQ(Session(second)["error"], "not-signed-in");
}

TEST_F(AccountsTest, TheDatabaseHoldsNoSecret) {
    config.database.clear();
    const std::string token = Create().at("token").as_string().c_str();
    backend.reset();
    const std::string stored = ReadFile("koz.sqlite");
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    for (const std::string& secret : {token, std::string(kPassword), std::string("device-4711")}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

TEST_F(AccountsTest, AnIdTokenMustBeRightInEveryRespect) {
    const auto with = [this](std::string_view claim, json::value value) {
        json::object claims = Claims("1");
        claims[claim] = std::move(value);
        return signer.Sign(claims);
    };
    const std::string good = signer.Sign(Claims("1"));
    const std::string header = good.substr(0, good.find('.')), signature = good.substr(good.rfind('.'));
    const std::int64_t now = clock.Now() / kSecond;
    const struct {
        std::string what, token, nonce;
        bool accepted;
    } cases[] = {
        {"plain", good, "", true},
        {"nonce", with("nonce", Sha256("raw").c_str()), "raw", true},
        {"one of several audiences", with("aud", json::array{"other", "koz-app"}), "", true},
        {"foreign key", IdTokenSigner().Sign(Claims("1")), "", false},
        {"changed subject", header + '.' + Encode(serialize(Claims("2"))) + signature, "", false},
        {"unsigned", Encode(R"({"alg":"none"})") + '.' + Encode(serialize(Claims("1"))) + '.', "", false},
        {"another provider's", with("iss", config.apple.issuer.c_str()), "", false},
        {"another app's", with("aud", "other"), "", false},
        {"expired", with("exp", now - 61), "", false},
        {"without expiry", with("exp", nullptr), "", false},
        {"not yet valid", with("nbf", now + 600), "", false},
        {"without subject", with("sub", ""), "", false},
        {"wrong nonce", with("nonce", Sha256("raw").c_str()), "other", false},
        {"nonce withheld", with("nonce", Sha256("raw").c_str()), "", false},
        {"nonce not in the token", good, "raw", false},
        {"no token", "abc", "", false},
        {"bad alphabet", good + "ğ", "", false},
    };
    for (const auto& [what, token, nonce, accepted] : cases) {
        EXPECT_EQ(SignInWithGoogle(token, nonce)["error"], accepted ? json::value() : "invalid-credential")
            << what;
    }
}

TEST_F(AccountsTest, AnRsaKeyAcceptsRs256ButIsNoSharedSecret) {
    ASSERT_EQ(std::system(("cd " + folder.string() +
                           " && openssl genrsa -out private.pem 2048 2>/dev/null &&"
                           " openssl pkey -in private.pem -pubout -out keys.pem")
                              .c_str()),
              0);
    const auto token = [this](const char* algorithm, auto sign, const std::string& key_file) {
        const std::string text =
            Encode(serialize(json::object{{"alg", algorithm}})) + '.' + Encode(serialize(Claims("1")));
        return text + '.' + Encode(sign(ReadFile(key_file), text).first);
    };
    const std::string proper = token("RS256", jwt::PEMSign<jwt::algo::RS256>::sign, "private.pem");
    const std::string forged = token("HS256", jwt::HMACSign<jwt::algo::HS256>::sign, "keys.pem");
    EXPECT_TRUE(SignInWithGoogle(proper).contains("user_id"));
    EXPECT_EQ(SignInWithGoogle(forged)["error"], "invalid-credential");
}

TEST_F(AccountsTest, ALinkedProviderLeadsToTheSameAccountAndCannotBeTaken) {
    const json::object guest = Create();
    const json::value both = json::parse(R"(["google.com","password"])");
    EXPECT_EQ(Link("forged", "1")["error"], "not-signed-in");
    EXPECT_EQ(Link(guest.at("token"), "1")["providers"], both);
    EXPECT_EQ(Link(guest.at("token"), "1")["providers"], both) << "sent again after a lost answer";
    EXPECT_EQ(SignInWithGoogle(signer.Sign(Claims("1")))["user_id"], guest.at("user_id"));
    EXPECT_EQ(Post("/accounts/providers", {{"email", kEmail}})["providers"], both);

    EXPECT_EQ(Link(guest.at("token"), "2")["error"], "provider-already-linked");
    EXPECT_EQ(Link(Create("other@guest.example").at("token"), "1")["error"], "credential-in-use");
}

TEST_F(AccountsTest, TheTestIssuerIsOffUnlessAskedFor) {
    const json::object account{{"provider", "google.com"}, {"id", "900000000000000000001"}};
    EXPECT_EQ(Post("/test-accounts/token", account)["error"], "not-found");
    config.test_issuer = true;
    Start();
    const std::string token = Post("/test-accounts/token", account).at("id_token").as_string().c_str();
    EXPECT_TRUE(SignInWithGoogle(token).contains("user_id"));
    config.test_issuer = false;
    Start();
    EXPECT_EQ(SignInWithGoogle(token)["error"], "invalid-credential");
}

TEST_F(AccountsTest, GuessingIsSlowedDownForThatAddressAlone) {
    config.requests_per_minute = 3;
    const auto guess = [this](const char* address) {
        return Ask({.method = "POST", .target = "/accounts/sign-in", .body = "{}", .address = address})
            .status;
    };
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(guess("a"), http_status::kUnauthorized);
    EXPECT_EQ(guess("a"), http_status::kTooManyRequests);
    EXPECT_EQ(guess("b"), http_status::kUnauthorized);
    clock.Advance(21 * kSecond);
    EXPECT_EQ(guess("a"), http_status::kUnauthorized);
}

TEST_F(AccountsTest, OthersAtTheSameAddressLeaveASignInAlone) {
    config.requests_per_minute = 3;
    const auto from = [this](const char* address, const char* operation, const json::object& body) {
        return Ask({.method = "POST",
                    .target = std::string("/accounts/") + operation,
                    .body = serialize(body),
                    .address = address});
    };
    const auto sign_in = [&](const char* address, const std::string& email, const char* password) {
        return from(address, "sign-in", {{"provider", "password"}, {"email", email}, {"password", password}})
            .status;
    };
    const std::string google = signer.Sign(Claims("1"));
    for (int account = 0; account < 3; ++account) {
        const std::string email = "guest" + std::to_string(account) + "@koz.example";
        EXPECT_EQ(from("nat", "create", {{"email", email}, {"password", kPassword}}).status,
                  http_status::kOk);
    }
    EXPECT_EQ(from("nat", "create", {{"email", "one-more@koz.example"}, {"password", kPassword}}).status,
              http_status::kTooManyRequests);
    EXPECT_EQ(from("nat", "sign-in", {{"provider", "google.com"}, {"id_token", google}}).status,
              http_status::kTooManyRequests)
        << "a new account by a provider";
    EXPECT_EQ(SignInWithGoogle(google).contains("user_id"), true) << "from another address";

    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_EQ(sign_in("nat", "guest" + std::to_string(attempt % 3) + "@koz.example", kPassword),
                  http_status::kOk);
    }
    EXPECT_EQ(sign_in("nat", "guest1@koz.example", "wrong horse"), http_status::kTooManyRequests);
    EXPECT_EQ(from("nat", "session", {{"token", "ended long ago"}}).status, http_status::kUnauthorized);
    EXPECT_EQ(sign_in("nat", "guest0@koz.example", kPassword), http_status::kOk);
    EXPECT_EQ(from("nat", "sign-in", {{"provider", "google.com"}, {"id_token", google}}).status,
              http_status::kOk);
    EXPECT_EQ(sign_in("elsewhere", "guest1@koz.example", "wrong horse"), http_status::kUnauthorized);
}

// However many sign-ins come at once, what waits for the database and the hashing stays bounded.
TEST_F(AccountsTest, AFloodOfRequestsIsTurnedAwayAtOnceBeyondThoseUnderWay) {
    Start();
    std::vector<HttpResponse> answers;
    const HttpRequest sign_in{.method = "POST",
                              .target = "/accounts/sign-in",
                              .body = R"({"provider": "password", "email": "a@b", "password": "guess"})"};
    constexpr int kRequests = 3000;
    for (int request = 0; request < kRequests; ++request) {
        backend->Handle(sign_in, [&](HttpResponse response) { answers.push_back(std::move(response)); });
    }
    EXPECT_FALSE(answers.empty());
    for (const HttpResponse& answer : answers) EXPECT_EQ(answer.status, http_status::kTooManyRequests);
    executor.Drain();
    EXPECT_EQ(answers.size(), std::size_t{kRequests}) << "the others are answered in their turn";
}

TEST_F(AccountsTest, APasswordIsGuessedOnlySoOftenFromOneAddress) {
    Create();
    for (int guess = 0; guess < 10; ++guess) {
        EXPECT_EQ(SignIn(kEmail, "wrong horse")["error"], "invalid-credential");
    }
    EXPECT_EQ(SignIn(kEmail, kPassword)["error"], "too-many-requests");
    clock.Advance(6 * kSecond);
    EXPECT_TRUE(SignIn(kEmail, kPassword).contains("user_id"));
}

TEST_F(AccountsTest, ATokenWithANonceSignsInOnce) {
    config.database.clear();
    const std::string token = signer.Sign([this] {
        json::object claims = Claims("1");
        claims["nonce"] = Sha256("raw").c_str();
        return claims;
    }());
    const json::value user_id = SignInWithGoogle(token, "raw").at("user_id");
    EXPECT_EQ(SignInWithGoogle(token, "raw")["error"], "invalid-credential");
    Start();
    EXPECT_EQ(SignInWithGoogle(token, "raw")["error"], "invalid-credential") << "after a restart";
    EXPECT_EQ(SignInWithGoogle(signer.Sign(Claims("1")))["user_id"], user_id) << "without a nonce";
}

TEST_F(AccountsTest, AnUnusableKeyFileStopsTheStart) {
    config.google.keys = WriteFile("keys.pem", "not a key");
    EXPECT_THROW(Start(), std::runtime_error);
}

}  // namespace
}  // namespace koz::server
