/*
 * Answers sign-in requests from a constant table of accounts. `Trust` and `Issue` use the same
 * issuer names, audience and key, which is what lets the tokens be checked. Profiles carry a
 * picture address built from the caller's `site`, and `Picture` serves that address by drawing the
 * account's looks. Drawn portraits are the only state that the methods here change, and a lock
 * guards them.
 */
#include "server/web/test_issuer.h"

#include <algorithm>

#include "server/accounts/account_tables.h"
#include "server/accounts/secrets.h"
#include "server/frame.h"
#include "server/web/portrait.h"
#include "server/web/responses.h"
#include "server/web/web_address.h"

namespace koz::server {
namespace {

namespace json = boost::json;
using provider::kApple, provider::kFacebook, provider::kGoogle;

constexpr std::string_view kAudience = "koz";
constexpr std::int64_t kTokenSeconds = 60 * 60;
constexpr std::size_t kMaxRequestBytes = 1024;
constexpr std::int64_t kMinSide = 16, kUsualSide = 200, kMaxSide = 400;

// The views point at literals, so they stay valid for the whole run; the keys of `portraits_` rely
// on that.
struct TestAccount {
    std::string_view provider;
    std::string_view id;
    std::string_view first_name;
    std::string_view last_name;
    Looks looks;
};

// clang-format off
constexpr TestAccount kAccounts[] = {
    {kFacebook, "900000000000001", "Ayşe", "Yılmaz",    {0xf4a261, 0xf6cfae, 0x4a2c20, 0x26667a, Hair::Long, Extra::Earrings}},
    {kFacebook, "900000000000002", "Mehmet", "Kaya",    {0x5aa9d6, 0xe3ae82, 0x2e2623, 0xf4f1e8, Hair::Short, Extra::Moustache}},
    {kFacebook, "900000000000003", "Zeynep", "Karagöz", {0x7cc6a4, 0xf9dcc2, 0xb5482a, 0x4b3f8f, Hair::Bob, Extra::None}},
    {kFacebook, "900000000000004", "Can", "Demir",      {0xf2cd5c, 0xb97c52, 0x231c1c, 0xd1495b, Hair::Curly, Extra::None}},
    {kFacebook, "900000000000005", "Hasan", "Usta",     {0xa78bd4, 0xeabd98, 0xd9d9de, 0x35544a, Hair::Balding, Extra::Moustache}},
    {kGoogle, "900000000000000000001", "Elif", "Şahin",      {0xee8fa9, 0xf1c6a0, 0x241d26, 0xf7e3a1, Hair::Bun, Extra::Glasses}},
    {kGoogle, "900000000000000000002", "Emre", "Çelik",      {0x49b6ad, 0xefc29c, 0x6b4226, 0x22344f, Hair::Short, Extra::Beard}},
    {kGoogle, "900000000000000000003", "Deniz", "Aydın",     {0x6d86e0, 0xfadcc0, 0xe0ad4b, 0xe4674f, Hair::Long, Extra::None}},
    {kGoogle, "900000000000000000004", "Burak", "Özdemiroğlu", {0xe9755e, 0xdba678, 0x3b2a22, 0x3a7d5c, Hair::Curly, Extra::Glasses}},
    {kGoogle, "900000000000000000005", "Nermin", "Öz",       {0xa5c75f, 0xf0c8a8, 0xc9c7d1, 0x8e3b6b, Hair::Bun, Extra::Earrings}},
    {kApple, "900000001", "Selin", "Arı",  {0x8fd0e8, 0xa86c48, 0x1f1a1e, 0xf0a93b, Hair::Bob, Extra::Earrings}},
    {kApple, "900000002", "Kerem", "Tunç", {0xd8b48a, 0xf6d2b4, 0xa2552b, 0x3d5a9e, Hair::Short, Extra::Glasses}},
};
// clang-format on

const TestAccount* FindAccount(std::string_view id) {
    // The search goes by id alone, so an id must be unique across providers, not just within one.
    const TestAccount* found = std::ranges::find(kAccounts, id, &TestAccount::id);
    return found == std::end(kAccounts) ? nullptr : found;
}

// Gives for example "koz-test:" and the provider's name. Tokens and the trusted list must both
// take it from here, or they would no longer match.
std::string IssuerName(std::string_view provider) { return "koz-test:" + std::string(provider); }

std::string PictureAddress(const TestAccount& account, const std::string& site) {
    return site + '/' + std::string(account.id) + "/picture";
}

json::object Profile(const TestAccount& account, const std::string& site) {
    return {{"id", account.id},
            {"first_name", account.first_name},
            {"last_name", account.last_name},
            {"email", std::string(account.id) + "@koz.test"},
            {"picture_url", PictureAddress(account, site)}};
}

int Side(std::string_view asked) {
    // A missing or unreadable side becomes 200. Others are brought into range, so "9" gives 16 and
    // "1000" gives 400, which bounds the work and the number of sizes kept.
    return std::clamp(ParseInteger(asked).value_or(kUsualSide), kMinSide, kMaxSide);
}

}  // namespace

std::vector<TrustedIssuer> TestIssuer::Trust() const {
    std::vector<TrustedIssuer> issuers;
    // One key signs for all three, so the issuer name is what tells the providers apart.
    for (const std::string_view provider : {kFacebook, kGoogle, kApple}) {
        issuers.push_back(
            {std::string(provider), IssuerName(provider), std::string(kAudience), signer_.PublicKey()});
    }
    return issuers;
}

HttpResponse TestIssuer::List(std::string_view provider, const std::string& site) const {
    json::array accounts;
    for (const TestAccount& account : kAccounts) {
        if (account.provider == provider) accounts.push_back(Profile(account, site));
    }
    // An unknown provider matches no account and so ends as not found, not as an empty list.
    return accounts.empty() ? kNotFound.Response() : JsonResponse({{"accounts", accounts}});
}

HttpResponse TestIssuer::Issue(std::string_view request_body, const std::string& site) const {
    const auto request = DecodeFrame(request_body, kMaxRequestBytes);
    if (!request) return kBadRequest.Response();
    const TestAccount* account = FindAccount(TextField(*request, "id").value_or(""));
    // An account is given out only under its own provider. A request without a provider fails here
    // too, because an empty optional differs from any value.
    if (!account || TextField(*request, "provider") != account->provider) return kNotFound.Response();

    // Token times are in whole seconds, while the clock counts finer. A token issued at second
    // 1000 expires at 4600.
    const std::int64_t now = clock_.Now() / kSecond;
    json::object claims{{"iss", IssuerName(account->provider)},
                        {"aud", kAudience},
                        {"sub", account->id},
                        {"iat", now},
                        {"exp", now + kTokenSeconds}};
    // Signed before the nonce is added, so that only the id token carries it. Without a nonce both
    // are signed from the same claims.
    const std::string access_token = signer_.Sign(claims);
    if (const auto nonce = TextField(*request, "nonce").value_or(""); !nonce.empty()) claims["nonce"] = nonce;
    return JsonResponse({{"profile", Profile(*account, site)},
                         {"id_token", signer_.Sign(claims)},
                         {"access_token", access_token},
                         {"authorization_code", RandomToken()}});
}

HttpResponse TestIssuer::Person(std::string_view id, const std::string& site) const {
    const TestAccount* account = FindAccount(id);
    if (!account) return kNotFound.Response();
    const json::object source{{"type", "PROFILE"}, {"id", id}};
    // One photo, marked as primary and not as a default, in a list because the answer has room for
    // several.
    const json::value photo = json::object{{"metadata", json::object{{"primary", true}, {"source", source}}},
                                           {"url", PictureAddress(*account, site)},
                                           {"default", false}};
    return JsonResponse(
        {{"resourceName", "people/" + std::string(id)}, {"etag", id}, {"photos", json::array(1, photo)}});
}

HttpResponse TestIssuer::Picture(std::string_view id, std::string_view width, std::string_view height) const {
    const TestAccount* account = FindAccount(id);
    if (!account) return kNotFound.Response();
    const int sides[] = {Side(width), Side(height)};
    // Held while drawing, so two requests for the same new portrait do not both draw it; requests
    // for other portraits wait meanwhile.
    const std::lock_guard lock(portraits_lock_);
    // The key holds the account's own id, not the argument, whose text may be gone after the call.
    // Sides are already clamped, so widths 400 and 1000 share an entry.
    auto [portrait, is_new] = portraits_.try_emplace({account->id, sides[0], sides[1]});
    if (is_new) portrait->second = DrawPortrait(account->looks, sides[0], sides[1]);
    return {.content_type = "image/png", .body = portrait->second};
}

}  // namespace koz::server
