/*
 * Simulates the path between one device and the loopback server, with delays, cuts and refusals in
 * the server's simulated time. A link is a `ClientEnd` and a `ServerEnd` around one `Connection`,
 * whose two queues carry the events; a request is a `Call`. Both use the `Route`, which holds the
 * delays and the state of a cut. Traffic to the server is booked as jobs on the server's timer,
 * while traffic to the device lies stamped with its arrival time until `Poll` finds it due. The
 * jobs hold shared pointers, so they can outlive whatever booked them.
 */
#include "loopback/loopback_network.h"

#include <cmath>
#include <deque>
#include <random>

#include "server/backend.h"

namespace koz {
namespace {

using server::Millis;

constexpr Millis kRetransmitInterval = 50;

Millis ToMillis(double seconds) { return std::llround(seconds * server::kSecond); }

}  // namespace

// The state of the path between one device and the server.
struct LoopbackNetwork::Route {
    // Both limits are included: 10 to 40 gives a remainder of division by 31, so 0 to 30 on top of
    // 10. The maximum must not be below the minimum, which `SetDelay` sees to.
    Millis Arrival() { return server.Now() + min_delay + random() % (max_delay - min_delay + 1); }
    bool IsCut() const { return server.Now() < cut_until; }
    // In a silent cut the device believes itself online: links and requests are not refused for
    // it, but wait.
    bool IsOffline() const { return IsCut() && cut_kind != CutKind::Silent; }
    bool Refuses(const QUrl& url) const {
        return IsOffline() || !server_reachable || url.host() != LoopbackServer::Url().host();
    }

    // Runs `job` on the server at `moment`, or as soon after it as the path is whole.
    static void Deliver(std::shared_ptr<Route> route, Millis moment, std::function<void()> job) {
        route->server.At(moment, [route, job = std::move(job)] {
            if (!route->IsCut()) return job();
            // Due at 100 with the path cut until 220, a job is tried at 100, 150 and 200 and runs
            // at 250.
            Deliver(route, route->server.Now() + kRetransmitInterval, job);
        });
    }

    LoopbackServer& server;
    std::mt19937 random;
    std::string address;
    Millis min_delay = 10;
    Millis max_delay = 40;
    Millis cut_until = 0;
    CutKind cut_kind = CutKind::Noticed;
    bool server_reachable = true;
    // Each request remembers the count at its start and fails once it differs, even if the path is
    // whole again by the next poll.
    int severances = 0;
    std::vector<std::weak_ptr<Connection>> connections{};
};

// The two queues of one link, and the server's channel at the end of them.
class LoopbackNetwork::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(std::shared_ptr<Route> route, std::string path)
        : route_(std::move(route)), path_(std::move(path)) {}

    void ToServer(LinkEvent event) {
        if (severed_) return;
        upstream_.push_back(std::move(event));
        // Each event books a delivery, but a delivery takes whatever is first in the queue. So
        // order holds despite random delays: with A due at 40 and B, sent later, due at 15, the
        // server gets A at 15 and B at 40.
        Route::Deliver(route_, route_->Arrival(), [self = shared_from_this()] { self->ReceiveOnServer(); });
    }

    void ToClient(LinkEvent event) {
        if (!severed_ && !closed_by_server_) downstream_.emplace_back(route_->Arrival(), std::move(event));
    }

    std::optional<LinkEvent> ReceiveOnClient() {
        if (downstream_.empty() || downstream_.front().first > route_->server.Now()) return std::nullopt;
        // A cut holds events back, but a severed link must still report its end while the cut
        // lasts.
        if (route_->IsCut() && !severed_) return std::nullopt;
        LinkEvent event = std::move(downstream_.front().second);
        downstream_.pop_front();
        return event;
    }

    void CloseFromServer() {
        // Queued before the flag is set, as `ToClient` drops everything after that.
        ToClient({LinkEvent::Kind::Closed});
        closed_by_server_ = true;
        // The call may come from inside the channel's own `OnFrame`, so the channel is destroyed
        // in a job of its own, not here.
        route_->server.At(0, [self = shared_from_this()] { self->channel_.reset(); });
    }

    void Sever(bool server_notices) {
        if (std::exchange(severed_, true)) return;
        // Whatever is in flight is lost both ways. Time 0 makes the closing due at the next poll,
        // without a delay.
        upstream_.clear();
        downstream_ = {{0, {LinkEvent::Kind::Closed}}};
        if (server_notices) return CloseFromServer();
        Linger();
    }

private:
    void ReceiveOnServer();

    // Keeps the server's half alive until the server gives up on it.
    void Linger() {
        // The booked job holds the connection, to which the server's peer has only a weak pointer.
        // Once the server closes its side, `channel_` is reset, the jobs stop and the connection
        // can be freed.
        if (!channel_) return;
        route_->server.At(route_->server.Now() + server::kSecond,
                          [self = shared_from_this()] { self->Linger(); });
    }

    std::shared_ptr<Route> route_;
    std::string path_;
    std::deque<LinkEvent> upstream_;
    std::deque<std::pair<Millis, LinkEvent>> downstream_;
    bool severed_ = false;
    bool closed_by_server_ = false;
    std::unique_ptr<server::Channel> channel_;
};

// The peer handed to the server when a channel opens. Its pointer is weak because the connection
// owns that channel; a shared one could make the two keep each other alive. What is sent after the
// connection has gone is dropped.
class LoopbackNetwork::ServerEnd final : public server::Peer {
public:
    ServerEnd(std::weak_ptr<Connection> connection, std::string address)
        : connection_(std::move(connection)), address_(std::move(address)) {}

    void Send(std::string frame) override {
        if (const auto connection = connection_.lock()) {
            connection->ToClient({LinkEvent::Kind::Frame, QByteArray::fromStdString(frame)});
        }
    }
    void Close() override {
        if (const auto connection = connection_.lock()) connection->CloseFromServer();
    }
    const std::string& Address() const override { return address_; }

private:
    std::weak_ptr<Connection> connection_;
    std::string address_;
};

void LoopbackNetwork::Connection::ReceiveOnServer() {
    // Severing empties the queue but leaves the booked deliveries, which then find nothing here.
    if (upstream_.empty() || closed_by_server_) return;
    const LinkEvent event = std::move(upstream_.front());
    upstream_.pop_front();
    switch (event.kind) {
        case LinkEvent::Kind::Opened:
            // Queued before the channel opens, so that anything the channel sends while opening
            // comes after it. If the backend gives no channel, the device sees the link open and
            // then close.
            ToClient(event);
            channel_ = route_->server.GetBackend().Open(
                path_, std::make_shared<ServerEnd>(weak_from_this(), route_->address));
            if (!channel_) CloseFromServer();
            break;
        // The device sends frames only after it has polled the opening, so the channel exists by
        // now.
        case LinkEvent::Kind::Frame: channel_->OnFrame({event.frame.begin(), event.frame.end()}); break;
        case LinkEvent::Kind::Closed: CloseFromServer(); break;
    }
}

class LoopbackNetwork::ClientEnd final : public Link {
public:
    explicit ClientEnd(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}
    // This goes through the queue like a frame, so frames sent earlier still reach the server
    // first.
    ~ClientEnd() override { connection_->ToServer({LinkEvent::Kind::Closed}); }

    void Send(const QByteArray& frame) override {
        if (open_) connection_->ToServer({LinkEvent::Kind::Frame, frame});
    }

    std::optional<LinkEvent> Poll() override {
        auto event = connection_->ReceiveOnClient();
        if (event) open_ = event->kind != LinkEvent::Kind::Closed;
        return event;
    }

private:
    std::shared_ptr<Connection> connection_;
    bool open_ = false;
};

// One request, polled until it has an answer or a failure. The ways there and back are delayed
// separately: with the default delays 20 to 80 ms in all, plus the time the backend takes.
class LoopbackNetwork::Call final : public HttpCall {
public:
    Call(std::shared_ptr<Route> route, const HttpRequest& request, const Page* page)
        : route_(std::move(route)),
          deadline_(route_->server.Now() + ToMillis(request.timeout_seconds)),
          max_bytes_(request.max_response_bytes),
          severances_(route_->severances),
          refused_(route_->Refuses(request.url)) {
        // A page replaces the server's answer, not the path: `Poll` still reports a refused call
        // as unreachable.
        if (page) {
            *answer_ = {(*page)(request), route_->Arrival()};
        } else if (!refused_) {
            Send(request);
        }
    }

    std::optional<Result<HttpResponse>> Poll() override {
        const Millis now = route_->server.Now();
        if (refused_ || severances_ != route_->severances) return Failed(network_failure::kUnreachable);
        // Tested before the deadline, so an answer that has arrived wins even if the time is up at
        // the same poll.
        if (answer_->response && answer_->arrival <= now && !route_->IsCut()) {
            if (answer_->response->body.size() > max_bytes_) return Failed(network_failure::kTooLarge);
            return Result<HttpResponse>{*answer_->response, std::nullopt};
        }
        if (now >= deadline_) return Failed(network_failure::kTimeout);
        return std::nullopt;
    }

private:
    // Shared with the reply, which may come after the call itself has been dropped.
    struct Answer {
        std::optional<HttpResponse> response;
        Millis arrival = 0;
    };

    static Result<HttpResponse> Failed(const char* code) {
        return {{}, Failure{code, QString("The request failed: ") + code}};
    }

    void Send(const HttpRequest& request) {
        const server::HttpRequest sent{
            .method = request.method == HttpRequest::Method::Post ? "POST" : "GET",
            .target = request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString(),
            .body = request.body.toStdString(),
            .host = request.url.authority().toStdString(),
            .address = route_->address};
        const auto reply = [route = route_, answer = answer_](const server::HttpResponse& response) {
            answer->response = {response.status, QByteArray::fromStdString(response.content_type),
                                QByteArray::fromStdString(response.body)};
            answer->arrival = route->Arrival();
        };
        Route::Deliver(route_, route_->Arrival(), [route = route_, severances = severances_, sent, reply] {
            // A request still on its way when the path is severed never reaches the backend, even
            // once the path is restored.
            if (route->severances == severances) route->server.GetBackend().Handle(sent, reply);
        });
    }

    std::shared_ptr<Route> route_;
    std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
    Millis deadline_;
    qint64 max_bytes_;
    int severances_;
    bool refused_;
};

LoopbackNetwork::LoopbackNetwork(LoopbackServer& server, std::uint32_t seed)
    : route_(std::make_shared<Route>(Route{server, std::mt19937(seed), "device-" + std::to_string(seed)})) {}

std::unique_ptr<Link> LoopbackNetwork::Open(const QUrl& url) {
    const auto connection = std::make_shared<Connection>(route_, url.path().toStdString());
    std::erase_if(route_->connections, [](const auto& other) { return other.expired(); });
    route_->connections.push_back(connection);
    // The caller gets a link in any case; a refused one reports its closing at the first poll, and
    // the opening sent below is ignored.
    if (route_->Refuses(url)) connection->Sever(true);
    connection->ToServer({LinkEvent::Kind::Opened});
    return std::make_unique<ClientEnd>(connection);
}

std::unique_ptr<HttpCall> LoopbackNetwork::Fetch(const HttpRequest& request) {
    const auto page = pages_.find(request.url.path());
    return std::make_unique<Call>(route_, request, page == pages_.end() ? nullptr : &page->second);
}

bool LoopbackNetwork::IsReachable() const { return !route_->IsOffline(); }

void LoopbackNetwork::SetDelay(double min_seconds, double max_seconds) {
    route_->min_delay = ToMillis(min_seconds);
    route_->max_delay = ToMillis(std::max(min_seconds, max_seconds));
}

void LoopbackNetwork::Cut(double seconds, CutKind kind) {
    route_->cut_until = route_->server.Now() + ToMillis(seconds);
    route_->cut_kind = kind;
    // A silent cut leaves links and requests standing, so they can go on when it ends.
    if (kind != CutKind::Silent) Sever(kind == CutKind::Noticed);
}

// Deliveries held back by the cut go out at their next retry, up to 50 ms later; severed links
// stay closed.
void LoopbackNetwork::Restore() { route_->cut_until = 0; }

bool LoopbackNetwork::IsCut() const { return route_->IsCut(); }

void LoopbackNetwork::SetServerReachable(bool reachable) {
    route_->server_reachable = reachable;
    if (!reachable) Sever(true);
}

void LoopbackNetwork::Sever(bool server_notices) {
    ++route_->severances;
    for (const auto& weak : std::exchange(route_->connections, {})) {
        if (const auto connection = weak.lock()) connection->Sever(server_notices);
    }
}

}  // namespace koz
