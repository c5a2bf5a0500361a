#include "server/edge/serve.h"

#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <deque>
#include <iostream>
#include <thread>

#include "server/backend.h"
#include "server/edge/listener.h"
#include "server/edge/network_threads.h"

namespace koz::server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

constexpr std::size_t kBytesPerKb = 1024;

class NetworkExecutor final : public Executor {
public:
    explicit NetworkExecutor(asio::io_context& io) : io_(io) {}
    void Post(Job job) override { asio::post(io_, std::move(job)); }

private:
    asio::io_context& io_;
};

// Each job counts as work of the logic thread, which therefore runs dry only when all threads have.
class PoolExecutor final : public Executor {
public:
    PoolExecutor(asio::io_context& io, std::size_t threads) : io_(io), pool_(threads) {}

    void Post(Job job) override {
        asio::post(pool_, [job = std::move(job), work = asio::make_work_guard(io_)]() mutable {
            RunGuarded(std::exchange(job, nullptr));
        });
    }

private:
    asio::io_context& io_;
    asio::thread_pool pool_;
};

// The store's transactions that PostgreSQL carries out at once for one server.
constexpr int kStoreLanes = 8;

// Writing to sockets costs the kernel about as much as the logic costs the server: a few threads share it.
std::size_t NetworkThreadCount() { return std::clamp(std::thread::hardware_concurrency() / 4, 2U, 4U); }

class Server {
public:
    explicit Server(const Config& config)
        : listener_(io_, network_threads_,
                    {config.listen, config.tls_certificate, config.tls_key,
                     static_cast<std::size_t>(config.max_connections), config.backlog_kb * kBytesPerKb}),
          backend_(config, clock_, {network_, database_, hashing_, StoreLanes(config), &store_reader_}) {}

    void Run() {
        listener_.Start({&Backend::Serves, std::bind_front(&Backend::Open, &backend_),
                         std::bind_front(&Backend::Handle, &backend_)});
        signals_.async_wait([this](error_code, int) {
            stopping_ = true;
            listener_.Stop();
        });
        ScheduleTick();
        std::cout << "Listening on " << listener_.Url() << std::endl;
        while (!io_.stopped()) RunGuarded([this] { io_.run(); });
        network_threads_.Finish();
    }

private:
    std::vector<Executor*> StoreLanes(const Config& config) {
        if (!Sql::IsPostgresUrl(config.database)) return {};
        std::vector<Executor*> lanes;
        for (int i = 1; i < kStoreLanes; ++i) lanes.push_back(&store_lanes_.emplace_back(io_, 1));
        return lanes;
    }

    void ScheduleTick() {
        ticker_.expires_after(std::chrono::milliseconds(Backend::kTickInterval));
        ticker_.async_wait([this](error_code) {
            if (stopping_) return;
            ScheduleTick();
            backend_.Tick();
        });
    }

    // The logic thread: rooms and the channels of the connections.
    asio::io_context io_{1};
    // Before the backend, whose channels may keep connections until it is destroyed.
    NetworkThreads network_threads_{NetworkThreadCount()};
    asio::signal_set signals_{io_, SIGTERM, SIGINT};
    asio::steady_timer ticker_{io_};
    bool stopping_ = false;
    SystemClock clock_;
    NetworkExecutor network_{io_};
    PoolExecutor database_{io_, 1};
    std::deque<PoolExecutor> store_lanes_;
    PoolExecutor store_reader_{io_, 1};  // Idle but on SQLite.
    // Half of the cores, so that a wave of sign-ins leaves room for the tables.
    PoolExecutor hashing_{io_, std::max(1U, std::thread::hardware_concurrency() / 2)};
    Listener listener_;
    Backend backend_;
};

}  // namespace

void Serve(const Config& config) {
    RaiseOpenFileLimit();
    std::signal(SIGPIPE, SIG_IGN);
    Server(config).Run();
}

void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace koz::server
