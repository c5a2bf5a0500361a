/*
 * Runs a server backend inside the test and puts HTTP requests to it, with time and queued work
 * under the test's control. A test edits the config first; the first request, or a call to Start,
 * then builds the backend from it. The database is set to live in memory, while other files go to
 * a temporary folder that the test can write to and read back.
 */
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <optional>

#include "process/server_process.h"
#include "server/accounts/secrets.h"
#include "server/backend.h"

namespace koz::server {

// The far end of a connection that keeps what it is sent.
struct RecordingPeer final : Peer {
    void Send(std::string frame) override { frames.push_back(std::move(frame)); }
    void Close() override { closed = true; }
    const std::string& Address() const override { return address; }

    std::string address = "127.0.0.1";
    std::vector<std::string> frames;
    bool closed = false;
};

// A backend with a folder of its own, asked over HTTP.
class WebFixture : public testing::Test {
protected:
    WebFixture() {
        config.data = folder;
        config.database = Config::kInMemory;
        config.hash_kb = 8;
        config.hash_passes = 1;
    }

    // Starts the backend with `config`, or starts it again.
    void Start() { backend.emplace(config, clock, executor.ForEverything()); }

    // The answer comes through a callback, and the executor is drained before the count is
    // checked, so a handler that queues its work has answered by then.
    HttpResponse Ask(HttpRequest request) {
        if (!backend) Start();
        request.host = "koz.example";
        std::vector<HttpResponse> answers;
        backend->Handle(request, [&](HttpResponse response) { answers.push_back(std::move(response)); });
        executor.Drain();
        EXPECT_EQ(answers.size(), 1u);
        // With no answer at all this throws, where an index would read past the end of an empty
        // vector.
        return answers.at(0);
    }
    HttpResponse Get(const std::string& target) { return Ask({.method = "GET", .target = target}); }
    boost::json::object GetJson(const std::string& target) {
        return boost::json::parse(Get(target).body).as_object();
    }
    boost::json::object Post(const std::string& target, const boost::json::object& body) {
        return boost::json::parse(Ask({.method = "POST", .target = target, .body = serialize(body)}).body)
            .as_object();
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    std::string ReadFile(const std::string& name) {
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const TemporaryFolder scratch;
    const std::filesystem::path folder = scratch.Path();
    Config config;
    ManualClock clock;
    ManualExecutor executor;
    // Declared last so that it is destroyed first, while the clock, the executor and the folder
    // still exist.
    std::optional<Backend> backend;
};

}  // namespace koz::server
