#pragma once

#include <QString>
#include <memory>

#include "platform/network.h"

namespace koz {

// The real network, through Qt's WebSocket and HTTP clients. It needs a running event loop, and must outlive
// the links and calls that it hands out.
class SocketNetwork final : public Network {
public:
    // `ca_file` is a PEM file of authorities to trust beside the system's, for a server with a private one.
    explicit SocketNetwork(const QString& ca_file = {});
    ~SocketNetwork() override;

    std::unique_ptr<Link> Open(const QUrl& url) override;
    std::unique_ptr<HttpCall> Fetch(const HttpRequest& request) override;
    bool IsReachable() const override;

private:
    struct Clients;
    std::unique_ptr<Clients> clients_;
};

}  // namespace koz
