#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "process/child_process.h"

namespace koz {

// A new folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs the koz-server of this build with these arguments.
ChildProcess RunServer(const std::vector<std::string>& arguments);

// The real koz-server on a free loopback port, for tests and measurements.
class ServerProcess : public ChildProcess {
public:
    // Makes accounts cheap to create. Like any other `settings`, it is text for the settings file.
    static constexpr auto kCheapAccounts =
        "accounts.hash_kb = 8\naccounts.hash_passes = 1\nlimits.requests_per_minute = 10000000\n";

    // Keeps its data in `folder` and returns when it listens. Throws the server's error line otherwise.
    explicit ServerProcess(const std::filesystem::path& folder, const std::string& settings = kCheapAccounts,
                           int port = 0);

    const std::string& Url() const { return url_; }
    int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }

private:
    std::string url_;
};

}  // namespace koz
