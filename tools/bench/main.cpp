#include <algorithm>
#include <array>
#include <boost/program_options/parsers.hpp>
#include <iomanip>
#include <iostream>

#include "bench/commands.h"

namespace koz::bench {
namespace {

constexpr std::array kCommands{
    &kRobots,
};

constexpr int kExitFailed = 1;
constexpr int kExitBadArgument = 2;

void PrintUsage() {
    std::cout << "Usage: koz-bench COMMAND [options]\n"
                 "Prints a table and, last, its figures as one JSON line.\n\n";
    for (const Command* command : kCommands) {
        std::cout << "  " << std::left << std::setw(10) << command->name << command->summary << '\n';
    }
    std::cout << "\nkoz-bench COMMAND --help lists a command's options.\n";
}

void Run(const std::vector<std::string>& words) {
    if (words.empty()) throw options::error("a command is missing");
    if (words[0] == "--help") return PrintUsage();
    const auto found = std::ranges::find(kCommands, words[0], &Command::name);
    if (found == kCommands.end()) throw options::error("unknown command '" + words[0] + "'");
    const Command& command = **found;

    options::options_description description("koz-bench " + words[0] + ": " + command.summary);
    description.add_options()("help", "show this text");
    command.describe(description);
    options::command_line_parser parser({words.begin() + 1, words.end()});
    const options::positional_options_description no_positionals;
    options::variables_map arguments;
    options::store(parser.options(description).positional(no_positionals).run(), arguments);
    if (arguments.contains("help")) {
        std::cout << description;
        return;
    }
    options::notify(arguments);
    command.run(arguments);
}

}  // namespace

void AddCount(options::options_description& description, const std::string& name, int default_value,
              const char* help) {
    const auto check = [name](int count) {
        if (count < 1) throw options::error("--" + name + " must be at least 1");
    };
    description.add_options()(
        name.c_str(), options::value<int>()->value_name("N")->default_value(default_value)->notifier(check),
        help);
}

}  // namespace koz::bench

int main(int argc, char** argv) {
    using namespace koz::bench;
    try {
        Run({argv + 1, argv + argc});
        return 0;
    } catch (const options::error& error) {
        std::cerr << "koz-bench: " << error.what() << " (see --help)\n";
        return kExitBadArgument;
    } catch (const std::exception& error) {
        std::cerr << "koz-bench: " << error.what() << '\n';
        return kExitFailed;
    }
}
