/*
 * Starts koz-server by replacing a forked child with it; the parent learns the address, or the
 * failure, from the first line that the child prints.
 */
#include "process/server_process.h"

#include <unistd.h>

#include <fstream>

namespace koz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReady = "Listening on ";

std::string WriteSettings(const fs::path& folder, const std::string& settings) {
    const fs::path file = folder / "koz-server.conf";
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // `execv` discards the process's buffers.
    std::ofstream(file) << settings;
    return file;
}

void BecomeServer(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), KOZ_SERVER_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when `execv` fails; `ChildProcess` prints the message, which the parent can
    // read as the first line.
    throw std::system_error(errno, std::generic_category(), "cannot run " + arguments[0]);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "koz-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Failure is ignored, as a destructor must not throw.
    fs::remove_all(path_, ignored);
}

ChildProcess RunServer(const std::vector<std::string>& arguments) {
    return ChildProcess([&] { BecomeServer(arguments); });
}

ServerProcess::ServerProcess(const fs::path& folder, const std::string& settings, int port)
    : ChildProcess([&] {
          BecomeServer({"--listen", "127.0.0.1:" + std::to_string(port), "--data", folder / "data",
                        "--config", WriteSettings(folder, settings)});
      }) {
    const std::string line = ReadLine();
    // Throwing here still runs the base destructor, which kills the child.
    if (!line.starts_with(kReady)) throw std::runtime_error("the server did not start: " + line);
    url_ = line.substr(kReady.size());
}

}  // namespace koz
