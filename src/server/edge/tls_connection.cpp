/*
 * Runs a connection over TLS; the handlers that `Start` launches hold the shared pointer, so the
 * connection outlives this call.
 */
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "server/edge/stream_connection.h"

namespace koz::server {

void ServeTls(ConnectionHub& hub, asio::ip::tcp::socket socket, asio::ssl::context& tls) {
    std::make_shared<StreamConnection<beast::ssl_stream<asio::ip::tcp::socket>>>(hub, std::move(socket), tls)
        ->Start();
}

}  // namespace koz::server
