#pragma once

#include <cstdint>
#include <memory>

#include "loopback/loopback_server.h"
#include "platform/network.h"

namespace koz {

enum class CutKind {
    Noticed,          // Both ends see their connections close. What was on its way is lost.
    NoticedByClient,  // The same, but the server is left to time the connections out.
    Silent,           // Nobody is told. What is sent meanwhile arrives afterwards, as over TCP.
};

// One device's way to a `LoopbackServer`: ordered queues with seeded delays, and faults on request.
// Time is the server's. Only the server's own host can be reached.
class LoopbackNetwork final : public Network {
public:
    explicit LoopbackNetwork(LoopbackServer& server, std::uint32_t seed = 1);

    std::unique_ptr<Link> Open(const QUrl& url) override;
    std::unique_ptr<HttpCall> Fetch(const HttpRequest& request) override;
    bool IsReachable() const override;

    // The range of one-way delays; 10 to 40 ms unless set.
    void SetDelay(double min_seconds, double max_seconds);
    void Cut(double seconds, CutKind kind = CutKind::Noticed);
    // Ends a cut early.
    void Restore();
    bool IsCut() const;
    // While false the device is online, but its connections close and new ones are refused.
    void SetServerReachable(bool reachable);

    // Answers the requests for a page that the server does not have.
    using Page = std::function<HttpResponse(const HttpRequest&)>;
    void Serve(const QString& path, Page page) { pages_[path] = std::move(page); }

private:
    struct Route;
    class Connection;
    class ClientEnd;
    class ServerEnd;
    class Call;

    void Sever(bool server_notices);

    std::shared_ptr<Route> route_;
    std::map<QString, Page> pages_;
};

}  // namespace koz
