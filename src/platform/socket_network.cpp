/*
 * Puts Qt's signal-driven WebSocket and HTTP clients behind interfaces that the game polls. A
 * link's signals fill a queue that Poll empties one event at a time; an HTTP call inspects its
 * reply at each Poll until it has a result, and then keeps that result. Addresses are checked
 * before anything is sent, and a refused one still yields an object, which reports the refusal
 * through Poll. Clients holds the HTTP manager, which is also the parent of the sockets, and the
 * TLS settings that links and calls share.
 */
#include "platform/socket_network.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThreadPool>
#include <QTimer>
#include <QWebSocket>
#include <atomic>
#include <deque>

namespace koz {
namespace {

// The product is computed as int before it is widened: 268435456 fits, but 2048 in place of 256
// would overflow.
constexpr quint64 kMaxIncomingFrameBytes = 256 * 1024 * 1024;  // The console reads whole tables.
constexpr std::chrono::seconds kTimeToClose{3};
// A frame this large is read as JSON on a worker thread: the console's pages take milliseconds each.
constexpr qsizetype kReadAsideCharacters = 32 * 1024;

// QUrl gives the scheme in lower case. A "wss" address does not count, so links have to be asked
// for with http or https.
bool IsTls(const QUrl& url) { return url.scheme() == "https"; }

// Picture addresses come from other players, so a URL must not reach a file or any other scheme.
bool IsWeb(const QUrl& url) { return IsTls(url) || url.scheme() == "http"; }

bool MayCarryCredentials(const QUrl& url) {
    return IsTls(url) || (IsWeb(url) && (url.host() == "localhost" || QHostAddress(url.host()).isLoopback()));
}

class SocketLink final : public Link {
public:
    SocketLink(QObject* keeper, QUrl url, const std::optional<QSslConfiguration>& tls)
        : socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, keeper)) {
        if (!MayCarryCredentials(url)) {
            qWarning() << "Not connecting to" << url.host() << "without TLS";
            // The owner sees a refused address as a connection that closed before it opened.
            OnClosed();
            return;
        }
        QObject::connect(socket_, &QWebSocket::connected, &receiver_,
                         [this] { Push({LinkEvent::Kind::Opened}); });
        QObject::connect(socket_, &QWebSocket::textMessageReceived, &receiver_,
                         [this](const QString& text) { OnText(text); });
        QObject::connect(socket_, &QWebSocket::disconnected, &receiver_, [this] { OnClosed(); });
        // A failure may raise both this signal and disconnected; closed_ lets the first one
        // through and drops the second.
        QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &receiver_,
                         [this] { OnClosed(); });
        // This just logs. Since ignoreSslErrors is not called, Qt gives up the connection.
        QObject::connect(socket_, &QWebSocket::sslErrors, &receiver_, [url](const QList<QSslError>& errors) {
            qWarning() << "Not trusting" << url.host() << errors.value(0).errorString();
        });
        if (tls) socket_->setSslConfiguration(*tls);
        socket_->setMaxAllowedIncomingMessageSize(kMaxIncomingFrameBytes);
        url.setScheme(IsTls(url) ? "wss" : "ws");
        socket_->open(url);
    }

    // The socket stays a little, to get its last frames out.
    ~SocketLink() override {
        // Must come first: abort and close can raise signals, whose handlers would touch a link
        // that is being destroyed.
        socket_->disconnect(&receiver_);
        if (!IsOpen()) {
            socket_->abort();
            socket_->deleteLater();
            return;
        }
        socket_->close();
        // The socket is the timer's context, so if the network goes first and deletes its child,
        // the timer does not fire on a dead object.
        QTimer::singleShot(kTimeToClose, socket_, &QObject::deleteLater);
    }

    void Send(const QByteArray& frame) override {
        // A frame sent before the connection opens or after it closes is dropped without notice.
        if (IsOpen()) socket_->sendTextMessage(QString::fromUtf8(frame));
    }

    // In order: a frame being read holds back those after it.
    std::optional<LinkEvent> Poll() override {
        if (events_.empty()) return std::nullopt;
        auto& [event, reading] = events_.front();
        if (reading) {
            // So an empty result does not prove that the queue is empty. The acquire pairs with
            // the worker's release and makes its writes to frame and json visible here.
            if (!reading->done.load(std::memory_order_acquire)) return std::nullopt;
            event.frame = std::move(reading->frame);
            event.json = std::move(reading->json);
        }
        // Moved out before pop_front, since event and reading refer into the front element.
        LinkEvent polled = std::move(event);
        events_.pop_front();
        return polled;
    }

private:
    // A frame that a worker thread reads. It outlives the link if need be.
    struct Reading {
        QString text;
        QByteArray frame{};
        QJsonObject json{};
        // Hands over ownership: the worker alone uses the other fields until this is true, and
        // Poll does afterwards.
        std::atomic<bool> done = false;
    };

    bool IsOpen() const { return !closed_ && socket_->isValid(); }

    void OnText(const QString& text) {
        // The size counts UTF-16 units, not bytes: 32767 are queued at once, 32768 go to a worker.
        // A short frame leaves json unset, so the receiver has to parse it from frame.
        if (text.size() < kReadAsideCharacters) return Push({LinkEvent::Kind::Frame, text.toUtf8()});
        auto reading = std::make_shared<Reading>(text);
        QThreadPool::globalInstance()->start([reading] {
            // Taking the text out lets its memory go before the JSON is built. The lambda's shared
            // pointer keeps the Reading alive if the link is gone by then.
            reading->frame = std::exchange(reading->text, {}).toUtf8();
            reading->json = QJsonDocument::fromJson(reading->frame).object();
            reading->done.store(true, std::memory_order_release);
        });
        // Queued while the worker may still be busy, which keeps the frame's place in the order of
        // arrival.
        Push({LinkEvent::Kind::Frame}, std::move(reading));
    }

    void Push(LinkEvent event, std::shared_ptr<Reading> reading = nullptr) {
        if (!closed_) events_.emplace_back(std::move(event), std::move(reading));
    }

    void OnClosed() {
        // Pushed before the flag is set, or Push would drop it. After that nothing enters the
        // queue, so Closed is the last event and comes once.
        Push({LinkEvent::Kind::Closed});
        closed_ = true;
    }

    // The context of the connections; they end with it.
    QObject receiver_;
    // Belongs to its parent, the keeper, unless the destructor's delayed deletion comes first.
    QWebSocket* socket_;
    std::deque<std::pair<LinkEvent, std::shared_ptr<Reading>>> events_;
    bool closed_ = false;
};

Result<HttpResponse> Failed(const char* code, const QString& message) { return {{}, Failure{code, message}}; }

class RefusedCall final : public HttpCall {
public:
    std::optional<Result<HttpResponse>> Poll() override {
        return Failed(network_failure::kInsecure, "The address is not safe for this request");
    }
};

class SocketCall final : public HttpCall {
public:
    SocketCall(QNetworkReply* reply, const HttpRequest& request)
        : reply_(reply),
          deadline_(std::chrono::duration_cast<std::chrono::milliseconds>(
              std::chrono::duration<double>(request.timeout_seconds))),
          max_bytes_(request.max_response_bytes) {
        // One byte beyond the limit is enough to notice an oversized answer: with a limit of 1000,
        // the 1001st byte trips the check. It also keeps the size from being 0, which Qt takes as
        // unlimited.
        reply_->setReadBufferSize(max_bytes_ + 1);
    }

    std::optional<Result<HttpResponse>> Poll() override {
        // The first outcome is final; later polls repeat it and leave the reply alone.
        if (!result_) result_ = Outcome();
        return result_;
    }

private:
    std::optional<Result<HttpResponse>> Outcome() {
        // Read before the checks, so a finished reply has its whole body here. Emptying Qt's
        // bounded buffer also lets a long download go on.
        body_ += reply_->readAll();
        if (body_.size() > max_bytes_) return Failed(network_failure::kTooLarge, "The answer is too large");
        if (!reply_->isFinished()) {
            // The time runs from the creation of the call and covers the whole transfer. An answer
            // that has finished by this poll counts even if the time is up.
            if (deadline_.hasExpired()) return Failed(network_failure::kTimeout, "No answer in time");
            return std::nullopt;
        }
        // Qt also reports a status of 400 and up as an error; those of the transport come first in its list.
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto error = reply_->error();
        // A 404 has an error above the proxy range and is returned as a normal response with its
        // status. A connection that broke after a 200 has a low error number and counts as
        // unreachable, so a cut-off body is not passed on.
        if (status == 0 || (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError)) {
            return Failed(network_failure::kUnreachable, "The server cannot be reached");
        }
        return Result<HttpResponse>{{status, reply_->rawHeader("Content-Type"), body_}, std::nullopt};
    }

    std::unique_ptr<QNetworkReply> reply_;
    QDeadlineTimer deadline_;
    qint64 max_bytes_;
    QByteArray body_;
    std::optional<Result<HttpResponse>> result_;
};

}  // namespace

// An empty tls means Qt's default settings.
struct SocketNetwork::Clients {
    QNetworkAccessManager http;
    std::optional<QSslConfiguration> tls;
};

SocketNetwork::SocketNetwork(const QString& ca_file) : clients_(std::make_unique<Clients>()) {
    if (ca_file.isEmpty()) return;
    // Starting from the default configuration keeps the system's authorities. If the file yields
    // no certificate, the network carries on with those alone.
    clients_->tls = QSslConfiguration::defaultConfiguration();
    if (!clients_->tls->addCaCertificates(ca_file)) qWarning() << "No certificate in" << ca_file;
}

// Defined here because unique_ptr needs the complete Clients to delete it.
SocketNetwork::~SocketNetwork() = default;

std::unique_ptr<Link> SocketNetwork::Open(const QUrl& url) {
    return std::make_unique<SocketLink>(&clients_->http, url, clients_->tls);
}

std::unique_ptr<HttpCall> SocketNetwork::Fetch(const HttpRequest& request) {
    if (!(request.has_credentials ? MayCarryCredentials(request.url) : IsWeb(request.url))) {
        return std::make_unique<RefusedCall>();
    }
    QNetworkRequest sent(request.url);
    if (clients_->tls) sent.setSslConfiguration(*clients_->tls);
    if (!request.content_type.isEmpty()) sent.setRawHeader("Content-Type", request.content_type);
    if (request.has_credentials) {
        // A redirect could lead to an address that the check above has not seen, so it is not
        // followed, and the caller gets the 3xx status itself.
        sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    }
    QNetworkReply* reply = request.method == HttpRequest::Method::Post
                               ? clients_->http.post(sent, request.body)
                               : clients_->http.get(sent);
    return std::make_unique<SocketCall>(reply, request);
}

bool SocketNetwork::IsReachable() const {
    // Not before it is needed: the backend takes megabytes that an offline game can do without.
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = QNetworkInformation::instance();
    // Only a definite Disconnected says no. Without a backend, or with an unknown state, the
    // answer is yes, so a request may still fail.
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace koz
