#pragma once

#include <functional>
#include <string>

namespace koz::server {

namespace http_status {
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kTooManyRequests = 429;
constexpr int kInternalError = 500;
}  // namespace http_status

struct HttpRequest {
    std::string method{};  // "GET" or "POST".
    std::string target{};  // Path and query, still percent-encoded.
    std::string body{};
    std::string host{};     // The Host header.
    std::string address{};  // The remote IP address.
};

struct HttpResponse {
    int status = http_status::kOk;
    std::string content_type = "text/plain; charset=utf-8";
    std::string body{};
};

// Answers one request. Call it once, from any thread, now or later.
using HttpReply = std::function<void(HttpResponse)>;

}  // namespace koz::server
