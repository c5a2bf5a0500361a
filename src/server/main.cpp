/*
 * Reads the command line and an optional settings file into one `Config`, then writes or prints a
 * node of the database, or else runs the server. Failures travel up as exceptions to `main`, which
 * has one line printed and picks the exit code by the type of the exception.
 */
#include <sys/stat.h>

#include <boost/program_options.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "server/edge/serve.h"
#include "server/store/operator_access.h"

namespace koz::server {
namespace {

namespace options = boost::program_options;

constexpr int kCannotStart = 1;
constexpr int kBadArgument = 2;

// The options carry no default values, since `Run` takes the presence of one to mean that it
// overrides the settings file.
options::options_description CommandLine() {
    const auto text = [](const char* name) { return options::value<std::string>()->value_name(name); };
    options::options_description arguments("Usage: koz-server [options]\n\nOptions");
    auto add = arguments.add_options();
    add("listen", text("HOST:PORT"), ("WebSocket and HTTP; default " + Config().listen).c_str());
    add("data", text("DIR"), ("folder for the database and logs; default " + Config().data).c_str());
    add("database", text("URL"), "a postgresql:// URL in place of SQLite");
    add("config", text("FILE"), "settings, as described in config/koz-server.conf");
    add("get", text("PATH"), "print a node of the database as JSON, and exit");
    add("set", text("PATH=JSON"), "write a node of the database (null removes it), and exit");
    add("help", "show this text");
    return arguments;
}

Config ReadConfigFile(const std::string& path) {
    std::ifstream file(path);
    // On Linux a directory can be opened as a stream, so the state of the stream alone does not
    // tell.
    if (!file || std::filesystem::is_directory(path)) throw std::invalid_argument("cannot read " + path);
    try {
        return ReadConfig(file);
    } catch (const options::invalid_config_file_syntax&) {
        // Its text quotes the line, which may hold a password.
        throw std::invalid_argument(path + ": a line is not of the form 'key = value'");
    } catch (const std::exception& error) {
        // Other failures become `invalid_argument` as well, so a bad settings file ends with
        // `kBadArgument`.
        throw std::invalid_argument(path + ": " + error.what());
    }
}

void Run(int argc, char** argv) {
    const options::options_description arguments = CommandLine();
    options::variables_map given;
    // The empty positional list makes a stray word an error; without it, the word would be passed
    // over in silence.
    options::store(options::command_line_parser(argc, argv).options(arguments).positional({}).run(), given);
    if (given.contains("help")) {
        std::cout << arguments;
        return;
    }
    Config config = given.contains("config") ? ReadConfigFile(given["config"].as<std::string>()) : Config();
    // Applied after the file, so the command line wins where both give a setting.
    for (const auto& [name, setting] : {std::pair{"listen", &config.listen}, std::pair{"data", &config.data},
                                        std::pair{"database", &config.database}}) {
        if (given.contains(name)) *setting = given[name].as<std::string>();
    }
    // When both are given, the write comes first, so the read sees the database after it.
    if (given.contains("set")) SetNode(config, given["set"].as<std::string>());
    if (given.contains("get")) std::cout << GetNode(config, given["get"].as<std::string>()) << '\n';
    if (!given.contains("set") && !given.contains("get")) Serve(config);
}

int Fail(const std::exception& error, int exit_code) {
    const std::string_view message = error.what();
    std::cerr << "koz-server: " << message.substr(0, message.find('\n')) << '\n';
    return exit_code;
}

}  // namespace
}  // namespace koz::server

int main(int argc, char** argv) {
    using namespace koz::server;
    // Must come before any file is created: one asked for with mode 0666 then gets 0600.
    umask(S_IRWXG | S_IRWXO);  // Players' records are nobody else's to read.
    try {
        // The two narrower types are caught before `std::exception`, their base, or bad arguments
        // would end with `kCannotStart`.
        Run(argc, argv);
    } catch (const options::error& error) {
        return Fail(error, kBadArgument);
    } catch (const std::invalid_argument& error) {
        return Fail(error, kBadArgument);
    } catch (const std::exception& error) {
        return Fail(error, kCannotStart);
    }
}
