#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "engine/task.h"

namespace koz {

// Codes of the failures that the network itself reports.
namespace network_failure {
constexpr auto kUnreachable = "unreachable";
constexpr auto kTimeout = "timeout";
constexpr auto kTooLarge = "too-large";
constexpr auto kInsecure = "insecure";
}  // namespace network_failure

struct LinkEvent {
    enum class Kind { Opened, Frame, Closed };

    Kind kind = Kind::Closed;
    QByteArray frame{};
    std::optional<QJsonObject>
        json{};  // The frame already read as a JSON object, where the network did that.
};

// One connection that carries text frames in order. It reports `Opened`, frames, and last `Closed`; one that
// cannot be made reports only `Closed`. A dead connection may report nothing at all, so its user pings.
// Destroying the link closes it, after the frames already sent.
class Link {
public:
    virtual ~Link() = default;

    // Ignored unless the link is open.
    virtual void Send(const QByteArray& frame) = 0;
    virtual std::optional<LinkEvent> Poll() = 0;
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    QUrl url{};
    QByteArray content_type{};
    QByteArray body{};
    bool has_credentials = false;  // Then it is sent only over TLS or to loopback.
    double timeout_seconds = 15;
    qint64 max_response_bytes = 4 * 1024 * 1024;
};

struct HttpResponse {
    int status = 0;
    QByteArray content_type{};
    QByteArray body{};
};

// One request under way. Destroying it abandons the request.
class HttpCall {
public:
    virtual ~HttpCall() = default;

    // Nothing until the request has ended; then any answer, whatever its status, or a `network_failure`.
    virtual std::optional<Result<HttpResponse>> Poll() = 0;
};

// The device's way to the outside. Nothing is called back: a client polls from its own `Step`, so results
// arrive on the main thread, in order, and on simulated time in tests.
class Network {
public:
    virtual ~Network() = default;

    // `url` is an http or https address. Links carry credentials, so they need TLS or loopback.
    virtual std::unique_ptr<Link> Open(const QUrl& url) = 0;
    virtual std::unique_ptr<HttpCall> Fetch(const HttpRequest& request) = 0;
    // False while the device knows that it has no connection.
    virtual bool IsReachable() const = 0;
};

}  // namespace koz
