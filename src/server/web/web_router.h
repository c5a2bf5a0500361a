#pragma once

#include <string>

#include "server/attempt_limits.h"
#include "server/config.h"
#include "server/executor.h"
#include "server/http.h"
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

private:
    void HandleTestIssuer(const HttpRequest& request, const WebAddress& address, HttpReply reply);
    // Counts one costly request against its sender's allowance.
    bool Allow(const HttpRequest& request);

    const Config& config_;
    Executors executors_;
    Accounts& accounts_;
    const TestIssuer* test_issuer_;
    const WebService web_service_;
    AttemptLimits by_address_;
};

}  // namespace koz::server
