#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <unordered_set>

#include "server/edge/listener.h"

namespace koz::server {

// One accepted socket, as its listener sees it.
class Connection {
public:
    virtual ~Connection() = default;
    // Closes the socket soon, on the connection's own thread. The connection then winds itself up.
    virtual void Abort() = 0;
};

// What the connections of one listener share. Everything here is for the logic thread.
struct ConnectionHub {
    boost::asio::io_context& logic;  // Where the routes and the channels are called.
    std::size_t max_backlog_bytes;
    Routes routes{};
    std::unordered_set<Connection*> connections{};
};

// Each serves the socket, on the thread of its `io_context`, until it ends. Called on the logic thread.
void ServePlain(ConnectionHub& hub, boost::asio::ip::tcp::socket socket);
void ServeTls(ConnectionHub& hub, boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls);

}  // namespace koz::server
