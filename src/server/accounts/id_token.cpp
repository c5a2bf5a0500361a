/*
 * Verifies and signs JWT id tokens with RS256 or ES256 keys. The verifier splits a token into its
 * parts, tests time and nonce, and then looks for one stored key whose provider, issuer, audience
 * and signature all fit. The keys are read once in the constructor and only read afterwards. The
 * signer makes its own P-256 key and writes tokens in the form the verifier takes, so its public
 * key can serve as that of a trusted issuer.
 */
#include "server/accounts/id_token.h"

#include <openssl/pem.h>

#include <boost/json/serialize.hpp>
#include <jwt/algorithm.hpp>
#include <stdexcept>

#include "server/accounts/secrets.h"
#include "server/frame.h"

// The JWT library checks the signatures. The claims are checked here, because it would read the wall clock.

namespace koz::server {
namespace {

namespace json = boost::json;

constexpr std::size_t kMaxTokenBytes = 8 * 1024;
// Granted on both sides, for `exp` and for `nbf`, to servers whose clocks differ a little.
constexpr std::int64_t kClockLeewaySeconds = 60;

using Rs256 = jwt::PEMSign<jwt::algo::RS256>;
using Es256 = jwt::PEMSign<jwt::algo::ES256>;
using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using BioPointer = std::unique_ptr<BIO, decltype(&BIO_free)>;

template <class Writer>
std::string WritePem(Writer write) {
    const BioPointer out(BIO_new(BIO_s_mem()), BIO_free);
    if (!out || !write(out.get())) throw std::runtime_error("a key cannot be encoded");
    char* text = nullptr;
    const long size = BIO_get_mem_data(out.get(), &text);
    // The text belongs to the BIO, so it is copied into the result before `out` frees it.
    return {text, static_cast<std::size_t>(size)};
}

std::string PublicPem(const KeyPointer& key) {
    return WritePem([&](BIO* out) { return PEM_write_bio_PUBKEY(out, key.get()); });
}

// The two views point into the text given to `Split`, which must outlive this object.
struct Token {
    json::object header;
    json::object claims;
    std::string_view signed_part;
    std::string_view signature;
};

std::optional<json::object> DecodePart(std::string_view part) {
    const auto text = DecodeBase64(part, Base64Kind::UrlUnpadded);
    return text ? DecodeFrame(*text) : std::nullopt;
}

std::optional<Token> Split(std::string_view text) {
    const std::size_t first = text.find('.');
    const std::size_t last = text.rfind('.');
    // Equal positions mean one dot or none, since without a dot both are `npos`. With more than
    // two, the middle part contains a dot and fails to decode.
    if (text.size() > kMaxTokenBytes || first == last) return std::nullopt;
    auto header = DecodePart(text.substr(0, first));
    auto claims = DecodePart(text.substr(first + 1, last - first - 1));
    const std::string_view signature = text.substr(last + 1);
    // The signature is decoded only as a test of its form; the library takes it encoded.
    if (!header || !claims || signature.empty() || !DecodeBase64(signature, Base64Kind::UrlUnpadded)) {
        return std::nullopt;
    }
    // For "aa.bb.cc" the dots are at 2 and 5: the signed part is "aa.bb", exactly as received, and
    // the signature is "cc".
    return Token{std::move(*header), std::move(*claims), text.substr(0, last), signature};
}

// The key decides the algorithm; the token's header only has to agree.
bool IsSignedBy(const Token& token, const std::string& pem, bool is_rsa) {
    if (TextField(token.header, "alg") != (is_rsa ? "RS256" : "ES256")) return false;
    return (is_rsa ? Rs256::verify : Es256::verify)(pem, token.signed_part, token.signature).first;
}

bool IsMeantFor(const json::object& claims, std::string_view audience) {
    // The claim may be one text or a list of them. When it is missing, neither form matches and
    // the token is refused.
    const json::array* audiences = ArrayField(claims, "aud");
    if (!audiences) return TextField(claims, "aud") == audience;
    return std::ranges::count(*audiences, json::value(audience)) > 0;
}

bool IsCurrent(const json::object& claims, Millis now) {
    const std::int64_t seconds = now / kSecond;
    // With `exp` 1000 a token still passes at second 1059 and fails at 1060; with `nbf` 1000 it
    // passes from 940 on. A missing `exp` counts as 0, long past, while a missing `nbf` sets no
    // limit.
    return IntegerField(claims, "exp").value_or(0) > seconds - kClockLeewaySeconds &&
           IntegerField(claims, "nbf").value_or(0) <= seconds + kClockLeewaySeconds;
}

bool HasNonce(const json::object& claims, std::string_view raw_nonce) {
    // `Sha256` gives lower-case hex, so the claim must be written that way too. Without a raw
    // nonce the claim may not be there at all, not even empty.
    return raw_nonce.empty() ? !claims.contains("nonce") : TextField(claims, "nonce") == Sha256(raw_nonce);
}

}  // namespace

IdTokenVerifier::IdTokenVerifier(const std::vector<TrustedIssuer>& issuers) {
    for (const TrustedIssuer& issuer : issuers) {
        const std::size_t known = keys_.size();
        const BioPointer in(BIO_new_mem_buf(issuer.public_keys.c_str(), -1), BIO_free);
        // A text may hold several keys, for instance while a provider changes from one to the
        // next. Reading stops at the first attempt that yields no key.
        while (
            const KeyPointer key{PEM_read_bio_PUBKEY(in.get(), nullptr, nullptr, nullptr), EVP_PKEY_free}) {
            const bool is_rsa = EVP_PKEY_is_a(key.get(), "RSA");
            // Each key is written out again as a PEM text of its own, because a signature is
            // checked against a single key. Keys of other kinds are passed over.
            if (is_rsa || EVP_PKEY_is_a(key.get(), "EC")) keys_.push_back({issuer, PublicPem(key), is_rsa});
        }
        // Compared with the count before this issuer, so keys of an earlier one cannot hide that
        // this one has none.
        if (keys_.size() == known)
            throw std::runtime_error("no RSA or P-256 public key for " + issuer.provider);
    }
}

std::optional<VerifiedToken> IdTokenVerifier::Verify(std::string_view provider, std::string_view text,
                                                     std::string_view raw_nonce, Millis now) const {
    const auto token = Split(text);
    if (!token || !IsCurrent(token->claims, now) || !HasNonce(token->claims, raw_nonce)) return std::nullopt;
    // One and the same key has to meet all the conditions. The signature comes last, so its cost
    // arises only for a key whose owner fits the claims.
    const auto vouches = [&](const Key& key) {
        return key.owner.provider == provider && TextField(token->claims, "iss") == key.owner.issuer &&
               IsMeantFor(token->claims, key.owner.audience) && IsSignedBy(*token, key.pem, key.is_rsa);
    };
    const std::string_view subject = TextField(token->claims, "sub").value_or("");
    if (subject.empty() || !std::ranges::any_of(keys_, vouches)) return std::nullopt;
    // The leeway is added so that this is the moment from which `IsCurrent` refuses the token:
    // `exp` 1000 gives second 1060. `SpendNonce` has to remember the nonce until then.
    return VerifiedToken{std::string(subject), std::string(TextField(token->claims, "nonce").value_or("")),
                         (IntegerField(token->claims, "exp").value() + kClockLeewaySeconds) * kSecond};
}

IdTokenSigner::IdTokenSigner() {
    const KeyPointer key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key) throw std::runtime_error("a signing key cannot be made");
    public_key_ = PublicPem(key);
    private_key_ = WritePem([&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

std::string IdTokenSigner::Sign(const json::object& claims) const {
    const auto encode = [](std::string_view bytes) { return EncodeBase64(bytes, Base64Kind::UrlUnpadded); };
    const std::string signed_part =
        encode(R"({"alg":"ES256","typ":"JWT"})") + '.' + encode(json::serialize(claims));
    // Signs the encoded text, not the claims, as `Split` hands the same bytes to the check.
    const auto [signature, error] = Es256::sign(private_key_, signed_part);
    if (error) throw std::system_error(error);
    return signed_part + '.' + encode(signature);
}

}  // namespace koz::server
