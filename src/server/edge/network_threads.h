#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <deque>
#include <functional>
#include <thread>

namespace koz::server {

// Runs `job`, and reports it when it fails: one failed job must not take everybody's game down with it.
void RunGuarded(const std::function<void()>& job);

// The threads that carry the bytes of the connections, each for connections of its own: they read, frame
// and write, while the logic of the connections runs on another thread.
class NetworkThreads {
public:
    explicit NetworkThreads(std::size_t count);
    // Finishes.
    ~NetworkThreads();

    // Where the next connection goes, each in turn. From one thread only.
    boost::asio::io_context& Next();
    // Lets each thread end once all of its work is done, and waits for that.
    void Finish();

private:
    struct Thread {
        boost::asio::io_context io{1};
        boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{io.get_executor()};
        std::thread thread{};
    };

    std::deque<Thread> threads_;
    std::size_t next_ = 0;
};

}  // namespace koz::server
