/*
 * Serves a plain TCP socket through the shared connection template, without TLS.
 */
#include "server/edge/stream_connection.h"

namespace koz::server {

void ServePlain(ConnectionHub& hub, asio::ip::tcp::socket socket) {
    std::make_shared<StreamConnection<asio::ip::tcp::socket>>(hub, std::move(socket))->Start();
}

}  // namespace koz::server
