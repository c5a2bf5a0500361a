/*
 * Gives the benchmarks their connections on loopback: a blocking HTTP call that creates an
 * account, and WebSockets whose operations are coroutines. `Spawn` starts such coroutines and
 * passes their failures on to whoever runs the context. `Percentile` sums up the times they
 * collect.
 */
#include "bench/wire.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http.hpp>
#include <boost/json.hpp>

namespace koz::bench {
namespace {

namespace http = boost::beast::http;
namespace json = boost::json;
using asio::ip::tcp;

constexpr auto kHost = "127.0.0.1";
constexpr int kHttpVersion = 11;

tcp::endpoint Loopback(int port) {
    return {asio::ip::make_address(kHost), static_cast<unsigned short>(port)};
}

}  // namespace

void Spawn(asio::io_context& io, asio::awaitable<void> work) {
    asio::co_spawn(io, std::move(work), [](const std::exception_ptr& error) {
        // An exception thrown from a completion handler leaves through `io.run()`. Work still
        // pending stays in the context.
        if (error) std::rethrow_exception(error);
    });
}

Account CreateAccount(int port, const std::string& name) {
    // The calls below block, so this context never has to be run.
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect(Loopback(port));
    http::request<http::string_body> request(http::verb::post, "/accounts/create", kHttpVersion);
    const std::string email = name + "@bench.example";
    const std::string password = "measured";
    request.body() = json::serialize(json::object{{"email", email}, {"password", password}});
    // Sets the Content-Length, without which the server could not tell where the body ends.
    request.prepare_payload();
    http::write(socket, request);

    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    if (response.result() != http::status::ok) throw std::runtime_error("no account: " + response.body());
    const json::value answer = json::parse(response.body());
    return {value_to<std::string>(answer.at("user_id")), value_to<std::string>(answer.at("token")), email,
            password};
}

asio::awaitable<void> Wire::Open(int port, std::string path) {
    co_await socket_.next_layer().async_connect(Loopback(port), asio::use_awaitable);
    // Otherwise small frames could be held back to be joined with later ones, and that wait would
    // show up in the measured delays. The option needs an open socket, so it follows the connect.
    socket_.next_layer().set_option(tcp::no_delay(true));
    co_await socket_.async_handshake(kHost, path, asio::use_awaitable);
}

asio::awaitable<void> Wire::Accept() {
    socket_.next_layer().set_option(tcp::no_delay(true));
    co_await socket_.async_accept(asio::use_awaitable);
}

asio::awaitable<void> Wire::Send(std::string frame) {
    // `frame` is a copy owned by the coroutine, so the text lives until the write is done.
    co_await socket_.async_write(asio::buffer(frame), asio::use_awaitable);
}

// Blocks until the frame is written, and must not overlap a `Send` that is still waiting.
void Wire::SendAtOnce(std::string_view frame) { socket_.write(asio::buffer(frame)); }

asio::awaitable<std::string_view> Wire::Receive() {
    // Drops the previous text, which the last returned view pointed into.
    buffer_.clear();
    co_await socket_.async_read(buffer_, asio::use_awaitable);
    co_return std::string_view(static_cast<const char*>(buffer_.data().data()), buffer_.size());
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    // The position is rounded down: 200 samples at 0.99 give 0.99 * 199 = 197.01, so index 197.
    // Without the check above, the size minus one would wrap around.
    const auto nth =
        samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    // Reorders the samples, which is why they are taken by value.
    std::ranges::nth_element(samples, nth);
    return *nth;
}

}  // namespace koz::bench
