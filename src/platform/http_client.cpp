/*
 * Turns polled network calls into tasks. Each public method goes through Start, which begins the
 * fetch under the client's limits and stores it with a closure that knows how to read the body.
 * Step polls the stored calls and runs the closure of those that have ended, so a task is resolved
 * or failed only from there, and nothing ends unless Step keeps being called.
 */
#include "platform/http_client.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>

namespace koz {
namespace {

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

// Integer division keeps the first digit: 204 gives 2 and passes, 304 gives 3 and counts as a
// refusal.
bool IsSuccess(int status) { return status / 100 == 2; }

std::optional<QJsonObject> ReadJson(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) return std::nullopt;
    return document.object();
}

// Only plain raster formats are decoded, and only after their header has passed the size check.
std::optional<QImage> ReadPicture(QByteArray body, int max_side) {
    for (const char* format : {"png", "jpeg", "gif"}) {
        // Each format gets a fresh buffer, so it reads from the start whatever the attempt before
        // consumed.
        QBuffer buffer(&body);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        if (!reader.canRead()) continue;
        const QSize size = reader.size();
        // The format has been recognised, so the others are not tried. Each side is checked by
        // itself: with a limit of 2048, a picture of 4000 by 10 is refused. A size that the header
        // does not tell is empty and refused too.
        if (size.isEmpty() || size.width() > max_side || size.height() > max_side) break;
        if (QImage picture = reader.read(); !picture.isNull()) return picture;
    }
    return std::nullopt;
}

Failure Refusal(const HttpResponse& response) {
    const QJsonObject reason = ReadJson(response.body).value_or(QJsonObject());
    // Each field falls back on its own: a 404 with an empty or unreadable body becomes `kStatus`
    // with "The server answered with status 404."
    return {reason["error"].toString(http_error::kStatus),
            reason["message"].toString(QString("The server answered with status %1.").arg(response.status))};
}

}  // namespace

template <class T>
Task<T> HttpClient::Start(const QString& address, HttpRequest request,
                          std::function<std::optional<T>(const QByteArray&)> read) {
    request.url = QUrl(address);
    request.timeout_seconds = limits_.timeout_seconds;
    request.max_response_bytes = limits_.max_bytes;
    Task<T> task;
    const auto finish = [task, read](const Result<HttpResponse>& answer) {
        if (answer.failure) return task.Fail(*answer.failure);
        if (!IsSuccess(answer.value.status)) return task.Fail(Refusal(answer.value));
        if (auto value = read(answer.value.body)) return task.Resolve(std::move(*value));
        task.Fail({http_error::kBadAnswer, "The answer cannot be read."});
    };
    // A bad address is stored as a null request instead of failing here, so the caller holds the
    // task before it ends.
    calls_.push_back({IsWebAddress(request.url) ? network_.Fetch(request) : nullptr, finish});
    return task;
}

Task<QString> HttpClient::GetText(const QString& address) {
    return Start<QString>(address, {}, [](const QByteArray& body) { return QString::fromUtf8(body); });
}

Task<QJsonObject> HttpClient::GetJson(const QString& address) {
    return Start<QJsonObject>(address, {}, ReadJson);
}

Task<QImage> HttpClient::GetImage(const QString& address) {
    return Start<QImage>(
        address, {}, [this](const QByteArray& body) { return ReadPicture(body, limits_.max_picture_side); });
}

Task<QJsonObject> HttpClient::PostJson(const QString& address, const QJsonObject& body) {
    return Start<QJsonObject>(address,
                              {.method = HttpRequest::Method::Post,
                               .content_type = "application/json",
                               .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
                               .has_credentials = true},
                              ReadJson);
}

void HttpClient::Step(double) {
    // The list is emptied before any closure runs, since a closure may start another request,
    // which adds to `calls_`. Such a request is first polled in the next step, and calls still
    // under way are put back.
    for (Call& call : std::exchange(calls_, {})) {
        if (!call.request) {
            call.finish({{}, Failure{http_error::kBadAddress, "That is not a web address."}});
        } else if (const auto answer = call.request->Poll()) {
            call.finish(*answer);
        } else {
            calls_.push_back(std::move(call));
        }
    }
}

}  // namespace koz
