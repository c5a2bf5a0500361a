#include "loopback/loopback_server.h"

#include <cmath>

#include "server/backend.h"

namespace koz {

server::Config LoopbackServer::DefaultConfig() {
    server::Config config;
    config.database = server::Config::kInMemory;
    config.data.clear();
    config.test_issuer = true;
    return config;
}

LoopbackServer::LoopbackServer(server::Config config)
    : backend_(std::make_unique<server::Backend>(std::move(config), clock_, executor_.ForEverything())) {
    Tick();
    Drain();
}

LoopbackServer::~LoopbackServer() {
    // Jobs hold the last references to connections, and ending one may schedule more.
    while (!agenda_.empty()) {
        std::exchange(agenda_, {});
        Drain();
    }
}

void LoopbackServer::Step(double dt) {
    elapsed_seconds_ += dt;
    const server::Millis until =
        server::ManualClock::kStart + std::llround(elapsed_seconds_ * server::kSecond);
    Drain();
    while (agenda_.begin()->first <= until) {
        const auto due = agenda_.extract(agenda_.begin());
        clock_.Advance(due.key() - Now());
        due.mapped()();
        Drain();
    }
    clock_.Advance(until - Now());
}

void LoopbackServer::At(server::Millis moment, std::function<void()> job) {
    agenda_.emplace(std::max(moment, Now()), std::move(job));
}

void LoopbackServer::Tick() {
    backend_->Tick();
    At(Now() + server::Backend::kTickInterval, [this] { Tick(); });
}

}  // namespace koz
