#pragma once

#include <QJsonObject>
#include <deque>
#include <functional>

#include "platform/network.h"

namespace koz {

// Carries the database's requests over a connection that comes and goes. Each request gets exactly one
// answer: the server's, perhaps after being sent again, or an error when its time is up.
class DatabaseLink {
public:
    using Answer = std::function<void(const QJsonObject&)>;

    DatabaseLink(Network& network, QUrl url);

    // Sent under the session `token`. Nothing is answered before the next `Step`.
    void Request(const QJsonObject& request, const QString& token, Answer answer = {});
    // The same for a write encoded by `Encode`.
    void RequestEncoded(QByteArray request, const QString& token, Answer answer = {});
    // The request as it goes, for `RequestEncoded`; nothing when a value is nested too deeply. It may be
    // called on any thread.
    static std::optional<QByteArray> Encode(const QJsonObject& request);
    void Refuse(const QString& code, const QString& message, Answer answer);
    void Step(double dt);

    // The server's time in milliseconds since 1970, a little behind; before the first contact, since the
    // start.
    qint64 ServerTime() const;

    QString Token;  // The present session.
    bool StayConnected = false;
    std::function<void(bool again)> OnConnected;
    Answer OnListenerResult;

private:
    struct Pending {
        qint64 id;
        QByteArray text;  // The request as it goes, but for its deadline.
        bool has_receipt;
        QString token;
        Answer answer;
        double expires;
        bool was_sent = false;
    };

    void Queue(QByteArray text, bool has_receipt, const QString& token, Answer answer);
    void Receive();
    void OnFrame(const QJsonObject& frame);
    void Expire();
    void Connect();
    void Drop();
    void SendRequests();
    void Send(const QJsonObject& frame);

    Network& network_;
    const QUrl url_;
    const QString client_id_;
    std::unique_ptr<Link> link_;
    bool greeted_ = false;
    bool ever_greeted_ = false;
    QString sent_token_;

    std::deque<Pending> pending_;  // In order; the first `in_flight_` are on this connection.
    std::size_t in_flight_ = 0;
    qint64 last_id_ = 0;
    std::vector<std::function<void()>> refusals_;

    double now_ = 0;
    qint64 server_epoch_ = 0;
    double heard_at_ = 0;
    double answered_at_ = 0;
    double pinged_at_ = 0;
    double dropped_at_ = 0;
    double retry_pause_ = 0;
};

}  // namespace koz
