#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "server/accounts/id_token.h"
#include "server/clock.h"
#include "server/http.h"

namespace koz::server {

// Plays the three sign-in providers for a fixed cast of test accounts: it lists them, signs their tokens
// and answers for their profiles and pictures. It asks nobody for proof. Safe to use from several threads.
// `site` is the address under which the asker reaches this server.
class TestIssuer {
public:
    explicit TestIssuer(const Clock& clock) : clock_(clock) {}

    // What makes the account service accept its tokens.
    std::vector<TrustedIssuer> Trust() const;

    HttpResponse List(std::string_view provider, const std::string& site) const;
    HttpResponse Issue(std::string_view request_body, const std::string& site) const;
    HttpResponse Person(std::string_view id, const std::string& site) const;
    HttpResponse Picture(std::string_view id, std::string_view width, std::string_view height) const;

private:
    const Clock& clock_;
    IdTokenSigner signer_;
    // Each portrait is drawn once for each size, as a provider's pictures are files.
    mutable std::mutex portraits_lock_;
    mutable std::map<std::tuple<std::string_view, int, int>, std::string> portraits_;
};

}  // namespace koz::server
