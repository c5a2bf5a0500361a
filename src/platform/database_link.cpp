#include "platform/database_link.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <algorithm>

#include "platform/database.h"

namespace koz {
namespace {

constexpr std::size_t kMaxInFlight = 32;
constexpr qsizetype kMaxBytesInFlight = 900 * 1024;
// Answers past this are read in the next step, so that a burst of large pages does not hold up one frame.
constexpr qsizetype kBytesReadPerStep = 256 * 1024;
constexpr int kMaxNesting = 20;

constexpr double kPingInterval = 2;
constexpr double kSilence = 5;
constexpr double kFirstRetryPause = 0.25;
constexpr double kBusyRetryPause = 1;  // While an operation waits.
constexpr double kIdleRetryPause = 15;
// The server refuses a write this long before the client gives it up, which leaves time for the commit.
constexpr double kDeadlineMargin = 1;

qint64 Milliseconds(double seconds) { return static_cast<qint64>(seconds * 1000); }

QByteArray EncodeObject(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray EncodeText(const QString& text) {
    // A document cannot be a plain value, so the text is cut out of a list.
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

// The encoded object, which is not empty, with one more field, which it does not have yet.
QByteArray WithField(const QByteArray& object, const char* key, const QByteArray& encoded_value) {
    return object.chopped(1) + ",\"" + key + "\":" + encoded_value + '}';
}
QByteArray WithField(const QByteArray& object, const char* key, qint64 value) {
    return WithField(object, key, QByteArray::number(value));
}

QJsonObject Error(const QString& code, const QString& message) {
    return {{"error", code}, {"message", message}};
}

// A name cut in the middle of an emoji is not Unicode, and would cost the connection.
QString WellFormed(const QString& text) {
    return text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
}

// Whether the value would go as it is. Checking costs far less than copying a large write.
bool IsSendable(const QJsonValue& value, int depth = 0) {
    if (depth > kMaxNesting) return false;
    if (value.isString()) return value.toString().isValidUtf16();
    if (value.isArray()) return value.toArray().isEmpty();
    if (!value.isObject()) return true;
    const QJsonObject object = value.toObject();
    for (auto child = object.constBegin(); child != object.constEnd(); ++child) {
        if (!child.key().isValidUtf16() || !IsSendable(*child, depth + 1)) return false;
    }
    return true;
}

// Nothing when the value is nested too deeply.
std::optional<QJsonValue> Sendable(const QJsonValue& value, int depth = 0) {
    if (depth == 0 && IsSendable(value)) return value;
    if (depth > kMaxNesting) return std::nullopt;
    if (value.isString()) return WellFormed(value.toString());
    QJsonObject object = value.toObject();
    const QJsonArray array = value.toArray();
    for (int index = 0; const QJsonValue& item : array) object.insert(QString::number(index++), item);
    if (object.isEmpty()) return value;

    QJsonObject sendable;
    for (auto child = object.constBegin(); child != object.constEnd(); ++child) {
        const auto kept = Sendable(*child, depth + 1);
        if (!kept) return std::nullopt;
        sendable.insert(WellFormed(child.key()), *kept);
    }
    return sendable;
}

}  // namespace

// The client id is a secret: whoever names it ends its connection.
DatabaseLink::DatabaseLink(Network& network, QUrl url)
    : network_(network), url_(std::move(url)), client_id_(QUuid::createUuid().toString(QUuid::Id128)) {}

void DatabaseLink::Request(const QJsonObject& request, const QString& token, Answer answer) {
    const auto sendable = Sendable(request);
    if (!sendable)
        return Refuse(database_error::kInvalid, "the value is nested too deeply", std::move(answer));
    QJsonObject body = sendable->toObject();
    body["id"] = ++last_id_;
    if (body["op"] == "write" && !body.contains("receipt"))
        body["receipt"] = client_id_ + QString::number(last_id_);
    // Encoded once: a large write costs a frame's time each time it is encoded.
    Queue(EncodeObject(body), body.contains("receipt"), token, std::move(answer));
}

void DatabaseLink::RequestEncoded(QByteArray request, const QString& token, Answer answer) {
    const QByteArray receipt = EncodeText(client_id_ + QString::number(++last_id_));
    Queue(WithField(WithField(request, "id", last_id_), "receipt", receipt), true, token, std::move(answer));
}

std::optional<QByteArray> DatabaseLink::Encode(const QJsonObject& request) {
    const auto sendable = Sendable(request);
    if (!sendable) return std::nullopt;
    return EncodeObject(sendable->toObject());
}

void DatabaseLink::Queue(QByteArray text, bool has_receipt, const QString& token, Answer answer) {
    if (!answer) answer = [](const QJsonObject&) {};
    if (text.size() > kMaxBytesInFlight)
        return Refuse(database_error::kTooLarge, "the write is too large", std::move(answer));
    pending_.push_back(
        {last_id_, std::move(text), has_receipt, token, std::move(answer), now_ + Database::kPatience});
}

void DatabaseLink::Refuse(const QString& code, const QString& message, Answer answer) {
    if (!answer) return;
    refusals_.emplace_back([error = Error(code, message), answer = std::move(answer)] { answer(error); });
}

qint64 DatabaseLink::ServerTime() const { return server_epoch_ + Milliseconds(now_); }

// Sending comes last, so that what an answer sets off leaves in the same frame.
void DatabaseLink::Step(double dt) {
    now_ += dt;
    for (const auto& refuse : std::exchange(refusals_, {})) refuse();
    Receive();
    Expire();
    if (!link_) return Connect();
    if (!greeted_) return;
    SendRequests();
    if (now_ - pinged_at_ >= kPingInterval) {
        pinged_at_ = now_;
        Send({});
    }
}

void DatabaseLink::Receive() {
    qsizetype read = 0;
    while (const auto event = link_ && read < kBytesReadPerStep ? link_->Poll() : std::nullopt) {
        heard_at_ = now_;
        switch (event->kind) {
            case LinkEvent::Kind::Opened: Send({{"client", client_id_}}); break;
            case LinkEvent::Kind::Frame:
                read += event->frame.size();
                OnFrame(event->json ? *event->json : QJsonDocument::fromJson(event->frame).object());
                break;
            case LinkEvent::Kind::Closed: Drop(); break;
        }
    }
    if (link_ && now_ - heard_at_ > kSilence) Drop();
}

void DatabaseLink::OnFrame(const QJsonObject& frame) {
    if (frame.contains("listener")) return OnListenerResult(frame);
    if (frame.contains("now")) {
        server_epoch_ = frame["now"].toInteger() - Milliseconds(now_);
        if (std::exchange(greeted_, true)) return;
        pinged_at_ = now_;
        OnConnected(std::exchange(ever_greeted_, true));
        return;
    }
    if (in_flight_ == 0 || frame["id"].toInteger() != pending_.front().id) return Drop();
    const Answer answer = std::move(pending_.front().answer);
    pending_.pop_front();
    --in_flight_;
    answered_at_ = now_;
    retry_pause_ = 0;
    answer(frame);
}

void DatabaseLink::Expire() {
    while (!pending_.empty() && now_ >= pending_.front().expires) {
        // A request that only waits its turn is patient for as long as those before it get answers.
        if (!pending_.front().was_sent && now_ < answered_at_ + Database::kPatience) return;
        if (in_flight_ > 0) Drop();
        const Pending expired = std::move(pending_.front());
        pending_.pop_front();
        const bool may_be_applied = expired.was_sent && expired.has_receipt;
        expired.answer(may_be_applied
                           ? Error(database_error::kUnconfirmed, "The server did not confirm the write")
                           : Error(database_error::kUnavailable, "The server did not answer"));
    }
}

void DatabaseLink::Connect() {
    if (pending_.empty() && !StayConnected) return;
    if (now_ < dropped_at_ + (pending_.empty() ? retry_pause_ : std::min(retry_pause_, kBusyRetryPause)))
        return;
    link_ = network_.Open(url_);
    heard_at_ = now_;
}

void DatabaseLink::Drop() {
    link_.reset();
    greeted_ = false;
    sent_token_.clear();
    in_flight_ = 0;
    dropped_at_ = now_;
    retry_pause_ = std::clamp(retry_pause_ * 2, kFirstRetryPause, kIdleRetryPause);
}

// At most one frame a step, which keeps any number of operations within the server's frame rate.
void DatabaseLink::SendRequests() {
    const bool all_sent = in_flight_ == pending_.size();
    const QString token = all_sent ? Token : pending_[in_flight_].token;
    QByteArrayList requests;
    qsizetype bytes = 0;
    for (std::size_t i = 0; i < in_flight_; ++i) bytes += pending_[i].text.size();
    for (; in_flight_ < std::min(pending_.size(), kMaxInFlight); ++in_flight_) {
        Pending& next = pending_[in_flight_];
        bytes += next.text.size();
        if (next.token != token || bytes > kMaxBytesInFlight) break;
        // Sent again over a new connection, it waits as long as the first time: the reconnection may have
        // taken most of its patience, and failing it would take the connection and the answers on their way.
        next.was_sent = true;
        next.expires = now_ + Database::kPatience;
        requests.append(WithField(next.text, "deadline",
                                  ServerTime() + Milliseconds(next.expires - now_ - kDeadlineMargin)));
    }
    if (requests.isEmpty() && (!all_sent || token == sent_token_)) return;
    sent_token_ = token;
    link_->Send("{\"token\":" + EncodeText(token) + ",\"requests\":[" + requests.join(',') + "]}");
}

void DatabaseLink::Send(const QJsonObject& frame) { link_->Send(EncodeObject(frame)); }

}  // namespace koz
