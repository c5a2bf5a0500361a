#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "engine/task.h"
#include "platform/network.h"

namespace koz {

// The failure codes of web requests, beside those of `network_failure`.
namespace http_error {
constexpr auto kBadAddress = "bad-address";  // Not an http or https address.
constexpr auto kStatus = "http-status";      // The server answered, but not with success.
constexpr auto kBadAnswer = "bad-answer";    // Not the picture or the JSON that was asked for.
}  // namespace http_error

struct HttpLimits {
    double timeout_seconds = 15;
    qsizetype max_bytes = 4 << 20;
    int max_picture_side = 2048;
};

// Web requests that always end: with an answer of bounded size, or with a failure after the time-out.
// Addresses are sent as they are given, and never appear in a failure's message, since they may hold keys.
class HttpClient {
public:
    explicit HttpClient(Network& network, HttpLimits limits = {}) : network_(network), limits_(limits) {}

    Task<QString> GetText(const QString& address);
    Task<QJsonObject> GetJson(const QString& address);
    // A PNG, JPEG or GIF picture.
    Task<QImage> GetImage(const QString& address);
    // For credentials: needs TLS unless the host is this machine. A refusal of the form
    // {"error": code, "message": text} becomes a failure with that code.
    Task<QJsonObject> PostJson(const QString& address, const QJsonObject& body);

    // False while the device knows that it has no connection.
    bool IsReachable() const { return network_.IsReachable(); }

    void Step(double dt);

private:
    struct Call {
        std::unique_ptr<HttpCall> request;  // Null for a bad address.
        std::function<void(const Result<HttpResponse>&)> finish;
    };

    // `read` gives nothing for a body that is not what was asked for.
    template <class T>
    Task<T> Start(const QString& address, HttpRequest request,
                  std::function<std::optional<T>(const QByteArray&)> read);

    Network& network_;
    HttpLimits limits_;
    std::vector<Call> calls_;
};

}  // namespace koz
