#include <gmock/gmock.h>
#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "process/server_process.h"

namespace koz {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

// A WebSocket client to the real server, whose every wait ends after a few seconds.
class Socket {
public:
    explicit Socket(int port) {
        socket_.next_layer().connect(
            {asio::ip::make_address("127.0.0.1"), static_cast<asio::ip::port_type>(port)});
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket_.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }

    // The status of the answer to the upgrade.
    unsigned Upgrade(const std::string& path) {
        websocket::response_type response;
        beast::error_code ignored;
        socket_.handshake(response, "127.0.0.1", path, ignored);
        return response.result_int();
    }

    void Send(const std::string& frame, bool binary) {
        socket_.binary(binary);
        socket_.write(asio::buffer(frame));
    }

    // The next frame, or empty once the server has closed the connection.
    std::string Receive() {
        beast::flat_buffer buffer;
        beast::error_code error;
        socket_.read(buffer, error);
        return error ? "" : beast::buffers_to_string(buffer.data());
    }

    websocket::close_reason Reason() const { return socket_.reason(); }

private:
    asio::io_context io_;
    websocket::stream<tcp::socket> socket_{io_};
};

TEST(ServerEdge, AWebSocketOpensOnlyAtAServiceAndCarriesOnlyText) {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path());
    for (const char* path : {"/", "/dbx", "/db/", "/rooms?x=1", "/accounts/sign-in"}) {
        EXPECT_EQ(Socket(server.Port()).Upgrade(path), 404u) << path;
    }

    Socket text(server.Port());
    ASSERT_EQ(text.Upgrade("/db"), 101u);
    text.Send("{}", false);
    EXPECT_THAT(text.Receive(), testing::HasSubstr("now"));

    Socket binary(server.Port());
    ASSERT_EQ(binary.Upgrade("/db"), 101u);
    binary.Send("{}", true);
    EXPECT_EQ(binary.Receive(), "");
    EXPECT_EQ(binary.Reason().code, websocket::close_code::unknown_data);
}

}  // namespace
}  // namespace koz
