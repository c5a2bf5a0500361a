#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "process/server_process.h"

namespace koz {
namespace {

TEST(ServerCommandLine, EachFailureToStartIsOneClearLine) {
    const TemporaryFolder folder;
    ServerProcess running(folder.Path());
    const auto file = [&](const char* name, const char* text) {
        std::ofstream(folder.Path() / name) << text;
        return std::string(folder.Path() / name);
    };
    const auto with_free_port = [&](const char* option, const std::string& value) {
        return std::vector<std::string>{"--listen", "127.0.0.1:0", "--data", folder.Path(), option, value};
    };
    file("koz.sqlite", "This text is long enough to be read as a header, but it is no database.");

    struct Case {
        std::vector<std::string> arguments;
        int exit_code;
        const char* line;
    };
    const Case cases[] = {
        {{"--fast"}, 2, "--fast"},
        {{"stray"}, 2, "positional"},
        {{"--listen", "7350"}, 2, "HOST:PORT"},
        {{"--listen", "127.0.0.1:99999"}, 2, "HOST:PORT"},
        {{"--config", "/nowhere"}, 2, "cannot read /nowhere"},
        {{"--config", file("unknown", "colour = green")}, 2, "colour"},
        {{"--config", file("zero", "limits.rooms = 0")}, 2, "limits.rooms"},
        {{"--config", file("slow", "limits.written_kb_per_minute = 8")}, 2, "the largest write"},
        {{"--config", file("half_tls", "tls.certificate = /nowhere")}, 2, "set together"},
        {{"--config", file("half_provider", "google.issuer = https://accounts.example")}, 2, "google needs"},
        {{"--config", file("no_link", "web.minimum_version = 3")}, 2, "web.update_link"},
        {{"--config", file("broken", "database postgresql://koz:hunter2@host")}, 2, "key = value"},
        {{"--listen", "127.0.0.1:" + std::to_string(running.Port())}, 1, "already in use"},
        {with_free_port("--config", file("tls", "tls.certificate = /nowhere\ntls.key = /nowhere")), 1,
         "certificate"},
        {with_free_port("--database", ""), 1, "database"},
        {with_free_port("--database", "postgresql://koz:hunter2@127.0.0.1:1/koz"), 1, "Connection refused"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.arguments.back());
        ChildProcess server = RunServer(each.arguments);
        const std::string line = server.ReadLine();
        ASSERT_THAT(line, testing::HasSubstr(each.line));
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("hunter2")));
        EXPECT_EQ(server.ReadLine(), "");
        EXPECT_EQ(server.Wait(), each.exit_code);
    }
    EXPECT_EQ(running.Stop(SIGTERM), 0);
}

TEST(ServerCommandLine, TheDatabaseIsPrivateInAFolderThatOthersMayRead) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    fs::create_directory(folder.Path() / "data");
    const ServerProcess server(folder.Path());
    EXPECT_EQ(fs::status(folder.Path() / "data/koz.sqlite").permissions() & ~fs::perms::owner_all,
              fs::perms::none);
}

}  // namespace
}  // namespace koz
