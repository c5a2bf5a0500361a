#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/channel.h"
#include "server/http.h"

namespace boost::asio {
class io_context;
}

namespace koz::server {

class NetworkThreads;

struct ListenerSettings {
    std::string address;  // HOST:PORT
    std::string tls_certificate;
    std::string tls_key;
    std::size_t max_connections = 0;
    std::size_t max_backlog_bytes = 0;
};

// Where connections lead. Called on the logic thread: that of the `io_context` given to the listener.
struct Routes {
    // Whether a WebSocket may be opened at the path. Only then is `open` called.
    std::function<bool(std::string_view path)> serves;
    std::function<std::unique_ptr<Channel>(std::string_view path, std::shared_ptr<Peer>)> open;
    std::function<void(HttpRequest, HttpReply)> handle;
};

// One port that speaks HTTP and WebSocket, over TLS when it has a certificate. It accepts on the logic
// thread and gives each connection to one of the network threads.
class Listener {
public:
    // Binds the port. Throws `std::exception` with one line for the operator.
    Listener(boost::asio::io_context& logic, NetworkThreads& network, const ListenerSettings& settings);
    ~Listener();

    void Start(Routes routes);
    // Ends every connection. Their work is done when the logic's `io_context` has run dry.
    void Stop();
    std::string Url() const;

private:
    class Acceptor;
    std::unique_ptr<Acceptor> acceptor_;
};

}  // namespace koz::server
