#pragma once

#include <boost/json/object.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/clock.h"

namespace koz::server {

// Whose id tokens count as proof of a person at one provider.
struct TrustedIssuer {
    std::string provider;
    std::string issuer;
    std::string audience;
    std::string public_keys;  // One or more PEM blocks: RSA for RS256, P-256 for ES256.
};

// What a sound id token proves.
struct VerifiedToken {
    std::string subject;
    std::string nonce;  // The claim, empty when the token has none.
    Millis expires_at = 0;
};

// Checks signed id tokens (JWT). Safe to use from several threads.
class IdTokenVerifier {
public:
    // Throws `std::exception` with one line for the operator when an issuer has no usable key.
    explicit IdTokenVerifier(const std::vector<TrustedIssuer>& issuers);

    // Given if key, issuer, audience, time and nonce are all right. A token with a nonce needs the raw text
    // whose SHA-256 that is, and a raw nonce needs a token that carries it.
    std::optional<VerifiedToken> Verify(std::string_view provider, std::string_view token,
                                        std::string_view raw_nonce, Millis now) const;

private:
    struct Key {
        TrustedIssuer owner;
        std::string pem;
        bool is_rsa;
    };
    std::vector<Key> keys_;
};

// Signs id tokens with a P-256 key that is made for this object and never stored.
class IdTokenSigner {
public:
    IdTokenSigner();

    const std::string& PublicKey() const { return public_key_; }
    std::string Sign(const boost::json::object& claims) const;

private:
    std::string private_key_;
    std::string public_key_;
};

}  // namespace koz::server
