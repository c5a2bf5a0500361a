/*
 * Matches the path of a request against fixed patterns in order, and the first match answers.
 * Quick pages reply at once on the calling thread, while slow ones are posted to another executor
 * and reply from there. Paths that match nothing go to the test issuer if there is one, and
 * otherwise end as not found.
 */
#include "server/web/web_router.h"

#include "server/accounts/accounts.h"
#include "server/log.h"
#include "server/web/responses.h"
#include "server/web/test_issuer.h"
#include "server/web/web_address.h"

namespace koz::server {
namespace {

void AnswerOn(Executor& executor, HttpReply reply, std::function<HttpResponse()> page) {
    executor.Post([reply = std::move(reply), page = std::move(page)] {
        // This answer stands if the page throws, so the caller still gets a reply; the error
        // itself goes to the log alone.
        HttpResponse response = kUnavailable.Response();
        try {
            response = page();
        } catch (const std::exception& error) {
            LogFailure("a web request", error);
        }
        reply(std::move(response));
    });
}

}  // namespace

// The configuration and the accounts are kept by reference, so they must outlive the router.
WebRouter::WebRouter(const Config& config, const Clock& clock, Executors executors, Accounts& accounts,
                     const TestIssuer* test_issuer)
    : config_(config),
      executors_(executors),
      accounts_(accounts),
      test_issuer_(test_issuer),
      web_service_(config, clock),
      by_address_(clock, config.requests_per_minute) {}

void WebRouter::Handle(const HttpRequest& request, HttpReply reply) {
    const auto address = WebAddress::Parse(request.target);
    if (!address) return reply(kBadRequest.Response());

    // With another method the path falls through to the routes below.
    if (const auto found = address->Match("/accounts/*"); found && request.method == "POST") {
        return accounts_.Handle(found->at(0), request.body, request.address, std::move(reply));
    }
    if (address->Match("/frcupdate2.php")) return reply(web_service_.CheckUpdate(address->Query("version")));
    if (address->Match("/cron/logs")) {
        // Checked before posting, so a refused request takes no time on the database executor.
        if (!Allow(request)) return reply(kTooManyRequests.Response());
        // The page runs after this call has returned, so it holds its own copy of the address. It
        // also uses `this`, so the router must still exist then.
        return AnswerOn(executors_.database, std::move(reply), [this, address] {
            return web_service_.UploadLog(address->Query("content"), address->Query("type"));
        });
    }
    if (const auto found = address->Match("/cron/importmyusers/start/*/code/*")) {
        return reply(web_service_.ImportUsers(found->at(0), found->at(1)));
    }
    if (const auto found = address->Match("/cron/importmyranking/start/*/code/*")) {
        return reply(web_service_.ImportRanking(found->at(0), found->at(1)));
    }
    if (test_issuer_) return HandleTestIssuer(request, *address, std::move(reply));
    reply(kNotFound.Response());
}

void WebRouter::HandleTestIssuer(const HttpRequest& request, const WebAddress& address, HttpReply reply) {
    // Built from the host that the request named, so the picture addresses in the answers lead
    // back the way the caller came.
    const std::string site = (config_.tls_certificate.empty() ? "http://" : "https://") + request.host;
    if (address.Match("/test-accounts")) return reply(test_issuer_->List(address.Query("provider"), site));
    if (address.Match("/test-accounts/token")) {
        if (!Allow(request)) return reply(kTooManyRequests.Response());
        // Copies the body, because `request` is only a reference and the task runs later.
        return AnswerOn(executors_.hashing, std::move(reply),
                        [this, body = request.body, site] { return test_issuer_->Issue(body, site); });
    }
    // A provider looks a person up only for a caller that names its key.
    if (const auto found = address.Match("/v1/people/*")) {
        if (address.Query("key").empty()) return reply(kBadRequest.Response());
        return reply(test_issuer_->Person(found->at(0), site));
    }
    // Two forms name the person: "/7/picture" in the path, or "/picture?ids=7" in the query, where
    // the whole value is taken as one id.
    if (const auto found = address.Match("/*/picture"); found || address.Match("/picture")) {
        const std::string id = found ? found->at(0) : address.Query("ids");
        return AnswerOn(executors_.hashing, std::move(reply), [this, id, address] {
            return test_issuer_->Picture(id, address.Query("width"), address.Query("height"));
        });
    }
    reply(kNotFound.Response());
}

// One allowance for each sender's address, shared by log uploads and test tokens.
bool WebRouter::Allow(const HttpRequest& request) { return by_address_.Allow(request.address); }

}  // namespace koz::server
