#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <string>
#include <vector>

namespace koz::bench {

namespace asio = boost::asio;

// Runs `work` on `io`. If it fails, `io.run()` throws.
void Spawn(asio::io_context& io, asio::awaitable<void> work);

struct Account {
    std::string user_id;
    std::string token;
    std::string email;
    std::string password;
};

Account CreateAccount(int port, const std::string& name);

// A WebSocket on loopback, cheap enough to have ten thousand. One `Send` and one `Receive` at a time.
class Wire {
public:
    explicit Wire(asio::io_context& io) : socket_(io) {}
    explicit Wire(asio::ip::tcp::socket accepted) : socket_(std::move(accepted)) {}

    asio::awaitable<void> Open(int port, std::string path);
    asio::awaitable<void> Accept();
    asio::awaitable<void> Send(std::string frame);
    void SendAtOnce(std::string_view frame);
    // The text lasts until the next call.
    asio::awaitable<std::string_view> Receive();

private:
    boost::beast::websocket::stream<asio::ip::tcp::socket, /*deflateSupported=*/false> socket_;
    boost::beast::flat_buffer buffer_;
};

// The value that `share` of the samples do not exceed; 0 without samples.
double Percentile(std::vector<double> samples, double share);

}  // namespace koz::bench
