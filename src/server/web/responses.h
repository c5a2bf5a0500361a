/*
 * Builds JSON answers for the web code, with a set of ready refusals that share one shape, so that
 * a handler can return a refusal's `Response()` directly.
 */
#pragma once

#include <boost/json/serialize.hpp>
#include <string_view>

#include "server/http.h"

namespace koz::server {

inline HttpResponse JsonResponse(const boost::json::object& body, int status = http_status::kOk) {
    return {status, "application/json", boost::json::serialize(body)};
}

// Why a request is not served: a stable code for the program and a sentence for people.
struct HttpRefusal {
    int status;
    // Both texts are views and must outlive the refusal; the constants below point at literals.
    // `kNotFound` gives {"error":"not-found","message":"There is no such page."} as its body.
    std::string_view code;
    std::string_view message;

    HttpResponse Response() const { return JsonResponse({{"error", code}, {"message", message}}, status); }
};

constexpr HttpRefusal kBadRequest{http_status::kBadRequest, "bad-request", "The request cannot be read."};
constexpr HttpRefusal kNotFound{http_status::kNotFound, "not-found", "There is no such page."};
constexpr HttpRefusal kTooManyRequests{http_status::kTooManyRequests, "too-many-requests",
                                       "Try again later."};
constexpr HttpRefusal kUnavailable{http_status::kInternalError, "unavailable",
                                   "The server cannot do this now."};

}  // namespace koz::server
