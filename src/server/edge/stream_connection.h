#pragma once

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <list>

#include "server/edge/connection.h"
#include "server/frame.h"
#include "server/log.h"

namespace koz::server {

namespace asio = boost::asio;
namespace beast = boost::beast;

// Answers HTTP requests on a plain or a TLS stream until one of them turns it into a WebSocket, and from then
// on carries frames between that and its channel. The socket is served on the thread of its own
// `io_context`; the routes and the channel are called on the logic thread, the frames of a connection in
// the order in which they came.
template <class Stream>
class StreamConnection final : public Connection,
                               public Peer,
                               public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    template <class... Tls>
    StreamConnection(ConnectionHub& hub, asio::ip::tcp::socket socket, Tls&... tls)
        : hub_(hub),
          keeps_logic_(hub.logic.get_executor()),
          io_(socket.get_executor()),
          address_(AddressOf(socket)),
          socket_(std::move(socket), tls...),
          deadline_(io_) {}

    // On the logic thread.
    void Start() {
        hub_.connections.insert(this);
        // However the connection fails, all there is to do is to end it.
        asio::co_spawn(io_, Serve(), [self = this->shared_from_this()](std::exception_ptr) { self->End(); });
    }

    void Abort() override {
        asio::dispatch(io_, [self = this->shared_from_this()] { self->CloseSocket(); });
    }

    void Send(std::string frame) override {
        asio::post(io_, [self = this->shared_from_this(), frame = std::move(frame)]() mutable {
            self->Enqueue(std::move(frame));
        });
    }

    // After the frames sent before, from whichever thread.
    void Close() override {
        asio::post(io_, [self = this->shared_from_this()] { self->CloseAfterSent(); });
    }

    const std::string& Address() const override { return address_; }

private:
    using Request = beast::http::request<beast::http::string_body>;

    static constexpr bool kIsTls = !std::is_same_v<Stream, asio::ip::tcp::socket>;
    static constexpr std::chrono::seconds kExchangeTime{30};
    static constexpr std::chrono::seconds kCloseTime{3};
    static constexpr std::uint32_t kMaxHeaderBytes = 72 * 1024;  // Logs are uploaded in the query.
    static constexpr std::uint64_t kMaxBodyBytes = 64 * 1024;
    static constexpr std::size_t kKeptBufferBytes = 4 * 1024;
    // Read but not yet taken by the logic thread. Beyond this, reading waits for it to catch up.
    static constexpr std::size_t kMaxHandedBytes = 64 * 1024;

    static std::string AddressOf(const asio::ip::tcp::socket& socket) {
        beast::error_code ignored;
        return socket.remote_endpoint(ignored).address().to_string();
    }

    asio::awaitable<void> Serve() {
        AbortAfter(kExchangeTime);
        if constexpr (kIsTls)
            co_await socket_.next_layer().async_handshake(Stream::server, asio::use_awaitable);
        const bool opened = co_await ServeHttp();
        if (opened) co_await ReadFrames();
    }

    // Returns true with a channel when the client has opened a WebSocket to a service.
    asio::awaitable<bool> ServeHttp() {
        beast::flat_buffer buffer;
        for (bool keep_alive = true; keep_alive; AbortAfter(kExchangeTime)) {
            beast::http::request_parser<beast::http::string_body> parser;
            parser.header_limit(kMaxHeaderBytes);
            parser.body_limit(kMaxBodyBytes);
            beast::error_code error;
            co_await beast::http::async_read(socket_.next_layer(), buffer, parser,
                                             asio::redirect_error(asio::use_awaitable, error));
            if (error == beast::http::error::end_of_stream) co_return false;
            if (error) {
                co_await Respond(Rejection(error), false);
                co_return false;
            }
            if (beast::websocket::is_upgrade(parser.get())) {
                const bool served =
                    co_await OnLogic([this, &parser] { return hub_.routes.serves(parser.get().target()); });
                if (served) {
                    const bool opened = co_await Upgrade(parser.get());
                    co_return opened;
                }
                HttpResponse missing{.status = http_status::kNotFound, .body = "No such service"};
                co_await Respond(std::move(missing), false);
                co_return false;
            }
            keep_alive = parser.keep_alive();
            HttpResponse response = co_await Ask(parser.release());
            co_await Respond(std::move(response), keep_alive);
        }
        co_return false;
    }

    // Runs `work` on the logic thread, while the coroutine waits on its own.
    template <class Work>
    asio::awaitable<std::invoke_result_t<Work>> OnLogic(Work work) {
        using Result = std::invoke_result_t<Work>;
        const auto start = [this](auto resume, Work asked) {
            asio::post(hub_.logic,
                       [io = io_, asked = std::move(asked), resume = std::move(resume)]() mutable {
                           std::exception_ptr failure;
                           Result result{};
                           try {
                               result = asked();
                           } catch (...) {
                               failure = std::current_exception();
                           }
                           asio::post(io, [resume = std::move(resume), failure, result]() mutable {
                               std::move(resume)(failure, result);
                           });
                       });
        };
        return asio::async_initiate<const asio::use_awaitable_t<>&, void(std::exception_ptr, Result)>(
            start, asio::use_awaitable, std::move(work));
    }

    static HttpResponse Rejection(beast::error_code error) {
        if (error == beast::http::error::header_limit || error == beast::http::error::body_limit) {
            return {.status = http_status::kTooLarge, .body = "Request too large"};
        }
        return {.status = http_status::kBadRequest, .body = "Malformed request"};
    }

    asio::awaitable<HttpResponse> Ask(Request message) {
        HttpRequest request{.method = message.method_string(),
                            .target = message.target(),
                            .body = std::move(message.body()),
                            .host = message[beast::http::field::host],
                            .address = address_};
        const auto start = [this](auto resume, HttpRequest asked) {
            const auto waiting = std::make_shared<decltype(resume)>(std::move(resume));
            asio::post(hub_.logic, [this, waiting, asked = std::move(asked)]() mutable {
                hub_.routes.handle(std::move(asked), [io = io_, waiting](HttpResponse response) {
                    asio::post(io, [waiting, response = std::move(response)] { (*waiting)(response); });
                });
            });
        };
        return asio::async_initiate<const asio::use_awaitable_t<>&, void(HttpResponse)>(
            start, asio::use_awaitable, std::move(request));
    }

    asio::awaitable<void> Respond(HttpResponse answer, bool keep_alive) {
        beast::http::response<beast::http::string_body> response;
        response.result(answer.status);
        response.set(beast::http::field::content_type, answer.content_type);
        response.keep_alive(keep_alive);
        response.body() = std::move(answer.body);
        response.prepare_payload();
        co_await beast::http::async_write(socket_.next_layer(), response, asio::use_awaitable);
    }

    // Whether a channel took the WebSocket.
    asio::awaitable<bool> Upgrade(const Request& request) {
        socket_.read_message_max(kMaxFrameBytes);
        socket_.auto_fragment(false);
        co_await socket_.async_accept(request, asio::use_awaitable);
        deadline_.cancel();
        const bool opened = co_await OnLogic([this, &request] {
            channel_ = hub_.routes.open(request.target(), this->shared_from_this());
            return channel_ != nullptr;
        });
        co_return opened;
    }

    asio::awaitable<void> ReadFrames() {
        beast::flat_buffer buffer;
        std::size_t handed_bytes = 0;
        for (;;) {
            co_await socket_.async_read(buffer, asio::use_awaitable);
            if (socket_.got_binary()) {
                // Every frame of the services is JSON text.
                close_code_ = beast::websocket::close_code::unknown_data;
                CloseAfterSent();
            } else if (!closing_) {
                handed_bytes += buffer.size();
                asio::post(hub_.logic,
                           [self = this->shared_from_this(),
                            frame = beast::buffers_to_string(buffer.data())] { self->Deliver(frame); });
            }
            buffer.clear();
            if (buffer.capacity() > kKeptBufferBytes) buffer.shrink_to_fit();
            // The logic thread takes its jobs in order: once it has come to this one, it has all the frames.
            if (handed_bytes > kMaxHandedBytes) {
                co_await asio::post(hub_.logic, asio::use_awaitable);
                handed_bytes = 0;
            }
        }
    }

    // On the logic thread.
    void Deliver(std::string_view frame) {
        if (!channel_) return;
        try {
            channel_->OnFrame(frame);
        } catch (const std::exception& error) {
            LogFailure("a frame from " + address_, error);
            Abort();
        }
    }

    // The rest runs on the connection's own thread, but for `End`'s last step.
    void CloseAfterSent() {
        if (std::exchange(closing_, true)) return;
        AbortAfter(kCloseTime);
        if (outbox_.empty()) WriteNext();
    }

    void CloseSocket() {
        closing_ = true;
        beast::error_code ignored;
        beast::get_lowest_layer(socket_).close(ignored);
    }

    void Enqueue(std::string frame) {
        if (closing_) return;
        if (backlog_bytes_ > hub_.max_backlog_bytes) return CloseSocket();
        backlog_bytes_ += frame.size();
        outbox_.push_back(std::move(frame));
        if (outbox_.size() == 1) WriteNext();
    }

    void WriteNext() {
        auto self = this->shared_from_this();
        if (!outbox_.empty()) {
            socket_.async_write(asio::buffer(outbox_.front()), [self](beast::error_code error, std::size_t) {
                if (error) return self->CloseSocket();
                self->backlog_bytes_ -= self->outbox_.front().size();
                self->outbox_.pop_front();
                self->WriteNext();
            });
        } else if (closing_) {
            socket_.async_close(close_code_, [self](beast::error_code) { self->CloseSocket(); });
        }
    }

    void AbortAfter(std::chrono::seconds time) {
        deadline_.expires_after(time);
        deadline_.async_wait([weak = this->weak_from_this()](beast::error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->CloseSocket();
        });
    }

    // The channel hears of the end after every frame that was handed to it.
    void End() {
        CloseSocket();
        deadline_.cancel();
        asio::post(hub_.logic, [self = this->shared_from_this()] {
            self->channel_.reset();
            self->hub_.connections.erase(self.get());
            self->keeps_logic_.reset();
        });
    }

    ConnectionHub& hub_;
    // The logic thread runs until the channel has heard of the end.
    asio::executor_work_guard<asio::io_context::executor_type> keeps_logic_;
    const asio::any_io_executor io_;
    const std::string address_;
    beast::websocket::stream<Stream, /*deflateSupported=*/false> socket_;
    asio::steady_timer deadline_;
    std::unique_ptr<Channel> channel_;  // For the logic thread.
    std::list<std::string> outbox_;     // The first is being written.
    std::size_t backlog_bytes_ = 0;
    bool closing_ = false;
    beast::websocket::close_code close_code_ = beast::websocket::close_code::normal;
};

}  // namespace koz::server
