#pragma once

#include <string>
#include <unordered_map>

#include "server/config.h"
#include "server/executor.h"
#include "server/http.h"
#include "server/rate_limit.h"
#include "server/web/web_service.h"

namespace koz::server {

class Accounts;
class TestIssuer;
class WebAddress;

// Hands each HTTP request to the service that it belongs to, and keeps slow work off the network executor.
class WebRouter {
public:
    // `test_issuer` is null when it is turned off.
    WebRouter(const Config& config, const Clock& clock, Executors executors, Accounts& accounts,
              const TestIssuer* test_issuer);

    void Handle(const HttpRequest& request, HttpReply reply);
    // Forgets the addresses that have been quiet.
    void Tick();

private:
    struct Visitor {
        RateLimit limit;
        Millis seen_at;
    };

    void HandleTestIssuer(const HttpRequest& request, const WebAddress& address, HttpReply reply);
    // Counts one costly request against its sender's allowance.
    bool Allow(const HttpRequest& request);

    const Config& config_;
    const Clock& clock_;
    Executors executors_;
    Accounts& accounts_;
    const TestIssuer* test_issuer_;
    const WebService web_service_;
    std::unordered_map<std::string, Visitor> visitors_;
    Millis swept_at_ = 0;
};

}  // namespace koz::server
