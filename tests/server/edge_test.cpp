#include <gmock/gmock.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <future>
#include <mutex>
#include <thread>

#include "process/server_process.h"
#include "server/edge/listener.h"
#include "server/edge/network_threads.h"

namespace koz {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

constexpr auto kPatience = std::chrono::seconds(5);
constexpr auto kNothing = "(nothing came)";

// A WebSocket client to the real server, whose wait for a frame ends after a few seconds.
class Socket {
public:
    explicit Socket(int port) {
        socket_.next_layer().connect(
            {asio::ip::make_address("127.0.0.1"), static_cast<asio::ip::port_type>(port)});
    }

    // The status of the answer to the upgrade.
    unsigned Upgrade(const std::string& path) {
        websocket::response_type response;
        beast::error_code ignored;
        socket_.handshake(response, "127.0.0.1", path, ignored);
        return response.result_int();
    }

    void Send(const std::string& frame, bool binary = false) {
        socket_.binary(binary);
        socket_.write(asio::buffer(frame));
    }

    // The next frame, empty once the server has closed the connection, or `kNothing`.
    std::string Receive() {
        beast::flat_buffer buffer;
        std::optional<beast::error_code> error;
        socket_.async_read(buffer, [&error](beast::error_code read, std::size_t) { error = read; });
        io_.restart();
        io_.run_for(kPatience);
        if (error) return *error ? "" : beast::buffers_to_string(buffer.data());
        socket_.next_layer().cancel();
        io_.restart();
        io_.run();
        return kNothing;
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

TEST(ServerEdge, AConnectionBeyondTheLimitIsClosedAndTheOthersGoOn) {
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path(), "limits.connections = 2\n");
    Socket first(server.Port()), second(server.Port());
    ASSERT_EQ(first.Upgrade("/db"), 101u);
    ASSERT_EQ(second.Upgrade("/db"), 101u);
    EXPECT_NE(Socket(server.Port()).Upgrade("/db"), 101u);
    first.Send("{}");
    EXPECT_THAT(first.Receive(), testing::HasSubstr("now"));
}

// A listener with a logic thread and two network threads of its own, whose channels tell what they see.
// A channel echoes "echo" frames, answers "bye" by closing, and waits on "wait" until `Release`.
class Edge {
public:
    struct Heard {
        std::string frame;
        bool on_logic = false;
    };

    Edge() {
        listener_.Start({[](std::string_view path) { return path == "/t"; },
                         [this](std::string_view, std::shared_ptr<server::Peer> peer) {
                             std::lock_guard lock(mutex_);
                             peers_.push_back(peer);
                             return std::make_unique<Recorder>(*this, peers_.size() - 1, std::move(peer));
                         },
                         [](server::HttpRequest, server::HttpReply reply) { reply({.body = "fine"}); }});
        logic_thread_ = std::thread([this] { logic_.run(); });
    }

    ~Edge() {
        Release();
        Stop();
    }

    int Port() const { return port_; }

    // Ends every connection, and returns once the logic thread has run dry.
    void Stop() {
        if (!logic_thread_.joinable()) return;
        asio::post(logic_, [this] { listener_.Stop(); });
        keeps_running_.reset();
        logic_thread_.join();
        network_.Finish();
    }

    // Once a channel is waiting.
    void AwaitWaiting() { waiting_.get_future().wait(); }
    void Release() {
        std::call_once(released_, [this] { release_.set_value(); });
    }

    std::shared_ptr<server::Peer> Peer(std::size_t index) {
        std::lock_guard lock(mutex_);
        return peers_.at(index);
    }
    std::vector<Heard> HeardBy(std::size_t index) {
        std::lock_guard lock(mutex_);
        return heard_[index];
    }
    // How many channels are gone, and whether each went on the logic thread.
    std::vector<bool> Ended() {
        std::lock_guard lock(mutex_);
        return ended_on_logic_;
    }

private:
    class Recorder final : public server::Channel {
    public:
        Recorder(Edge& edge, std::size_t index, std::shared_ptr<server::Peer> peer)
            : edge_(edge), index_(index), peer_(std::move(peer)) {}

        ~Recorder() override {
            std::lock_guard lock(edge_.mutex_);
            edge_.ended_on_logic_.push_back(edge_.OnLogic());
        }

        void OnFrame(std::string_view frame) override {
            {
                std::lock_guard lock(edge_.mutex_);
                edge_.heard_[index_].push_back({std::string(frame), edge_.OnLogic()});
            }
            if (frame.starts_with("echo")) peer_->Send(std::string(frame));
            if (frame == "bye") {
                peer_->Send("bye");
                peer_->Close();
            }
            if (frame == "wait") {
                edge_.waiting_.set_value();
                edge_.release_future_.wait();
            }
        }

    private:
        Edge& edge_;
        std::size_t index_;
        std::shared_ptr<server::Peer> peer_;
    };

    bool OnLogic() { return logic_.get_executor().running_in_this_thread(); }

    asio::io_context logic_{1};
    asio::executor_work_guard<asio::io_context::executor_type> keeps_running_{logic_.get_executor()};
    server::NetworkThreads network_{2};
    server::Listener listener_{logic_, network_, {"127.0.0.1:0", "", "", 100, 1 << 20}};
    const int port_ = std::stoi(listener_.Url().substr(listener_.Url().rfind(':') + 1));
    std::thread logic_thread_;
    std::promise<void> waiting_;
    std::promise<void> release_;
    std::shared_future<void> release_future_ = release_.get_future().share();
    std::once_flag released_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<server::Peer>> peers_;
    std::map<std::size_t, std::vector<Heard>> heard_;
    std::vector<bool> ended_on_logic_;
};

// Opened in this order, so that the `Edge` knows them by the same numbers.
std::vector<std::unique_ptr<Socket>> OpenSockets(const Edge& edge, std::size_t count) {
    std::vector<std::unique_ptr<Socket>> sockets;
    for (std::size_t i = 0; i < count; ++i) {
        sockets.push_back(std::make_unique<Socket>(edge.Port()));
        EXPECT_EQ(sockets.back()->Upgrade("/t"), 101u);
    }
    return sockets;
}

TEST(ServerEdge, ABusyLogicThreadHoldsUpNoOtherConnectionsAnswers) {
    Edge edge;
    const auto sockets = OpenSockets(edge, 3);
    sockets[0]->Send("wait");
    edge.AwaitWaiting();
    // As a database thread answers while the rooms are busy.
    for (std::size_t i : {1, 2}) edge.Peer(i)->Send("answer " + std::to_string(i));
    for (std::size_t i : {1, 2}) EXPECT_EQ(sockets[i]->Receive(), "answer " + std::to_string(i));
}

TEST(ServerEdge, FramesReachTheChannelOnTheLogicThreadInOrderAndAnswersLeaveInOrderBeforeTheClose) {
    Edge edge;
    const auto sockets = OpenSockets(edge, 2);
    constexpr int kFrames = 3000;
    std::jthread other([&] {
        for (int i = 0; i < kFrames; ++i) sockets[1]->Send("echo " + std::to_string(i));
    });
    for (int i = 0; i < kFrames; ++i) sockets[0]->Send("echo " + std::to_string(i));
    sockets[0]->Send("bye");
    for (int i = 0; i < kFrames; ++i) ASSERT_EQ(sockets[0]->Receive(), "echo " + std::to_string(i));
    EXPECT_EQ(sockets[0]->Receive(), "bye");
    EXPECT_EQ(sockets[0]->Receive(), "");
    EXPECT_EQ(sockets[0]->Reason().code, websocket::close_code::normal);
    other.join();
    for (int i = 0; i < kFrames; ++i) ASSERT_EQ(sockets[1]->Receive(), "echo " + std::to_string(i));

    const auto heard = edge.HeardBy(0);
    ASSERT_EQ(heard.size(), kFrames + 1u);
    for (int i = 0; i < kFrames; ++i) EXPECT_EQ(heard[i].frame, "echo " + std::to_string(i));
    EXPECT_TRUE(std::ranges::all_of(heard, &Edge::Heard::on_logic));
}

TEST(ServerEdge, AClientThatOutrunsTheLogicThreadIsReadNoFurtherUntilItCatchesUp) {
    Edge edge;
    const auto sockets = OpenSockets(edge, 1);
    sockets[0]->Send("wait");
    edge.AwaitWaiting();
    // Far more than the sockets' buffers hold.
    constexpr int kFrames = 200;
    std::atomic<int> sent = 0;
    std::jthread writer([&] {
        for (const std::string big(256 * 1024, 'x'); sent < kFrames; ++sent) sockets[0]->Send(big);
    });
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_LT(sent, kFrames);
    edge.Release();
    writer.join();
    sockets[0]->Send("echo");
    EXPECT_EQ(sockets[0]->Receive(), "echo");
    EXPECT_EQ(edge.HeardBy(0).size(), kFrames + 2u);
}

TEST(ServerEdge, StoppingEndsEveryConnectionAndEachChannelOnTheLogicThreadBeforeItRunsDry) {
    Edge edge;
    const auto sockets = OpenSockets(edge, 3);
    for (const auto& socket : sockets) socket->Send("echo");
    for (const auto& socket : sockets) EXPECT_EQ(socket->Receive(), "echo");
    edge.Stop();
    EXPECT_THAT(edge.Ended(), testing::ElementsAre(true, true, true));
    for (const auto& socket : sockets) EXPECT_EQ(socket->Receive(), "");
}

}  // namespace
}  // namespace koz
