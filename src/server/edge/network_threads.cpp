/*
 * Runs several event loops, one thread to each, and gives out the loops in turn.
 */
#include "server/edge/network_threads.h"

#include "server/log.h"

namespace koz::server {

void RunGuarded(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        LogFailure("a job", error);
    }
}

NetworkThreads::NetworkThreads(std::size_t count) : threads_(std::max<std::size_t>(count, 1)) {
    for (Thread& each : threads_) {
        // An exception leaves `run` with the context not stopped, so the loop enters it again;
        // running out of work ends it.
        each.thread = std::thread([&io = each.io] {
            while (!io.stopped()) RunGuarded([&io] { io.run(); });
        });
    }
}

NetworkThreads::~NetworkThreads() { Finish(); }

boost::asio::io_context& NetworkThreads::Next() { return threads_[next_++ % threads_.size()].io; }

void NetworkThreads::Finish() {
    // Releases every loop before waiting for the first. A second call finds nothing left to join.
    for (Thread& each : threads_) each.work.reset();
    for (Thread& each : threads_)
        if (each.thread.joinable()) each.thread.join();
}

}  // namespace koz::server
