/*
 * Turns the words after the program name into one call of a subcommand and an exit code. Main
 * passes them to Run, which finds the command by its first word, lets it describe its options,
 * parses the rest and hands the values to its run function. Trouble travels upwards as exceptions,
 * and Main alone turns those into exit codes.
 */
#include "cli/command.h"

#include <algorithm>
#include <boost/program_options/parsers.hpp>
#include <boost/program_options/positional_options.hpp>
#include <iomanip>
#include <iostream>

namespace koz {
namespace {

constexpr int kExitFailed = 1;
constexpr int kExitBadArgument = 2;

void PrintUsage(const Tool& tool) {
    std::cout << "Usage: " << tool.name << " COMMAND [options]\n" << tool.summary << "\n\n";
    for (const Command* command : tool.commands) {
        std::cout << "  " << std::left << std::setw(10) << command->name << command->summary << '\n';
    }
    std::cout << '\n' << tool.name << " COMMAND --help lists a command's options.\n";
}

void Run(const Tool& tool, const std::vector<std::string>& words) {
    if (words.empty()) throw options::error("a command is missing");
    if (words[0] == "--help") return PrintUsage(tool);
    const auto found = std::ranges::find(tool.commands, words[0], &Command::name);
    if (found == tool.commands.end()) throw options::error("unknown command '" + words[0] + "'");
    const Command& command = **found;

    options::options_description description(tool.name + (' ' + words[0]) + ": " + command.summary);
    description.add_options()("help", "show this text");
    command.describe(description);
    options::command_line_parser parser({words.begin() + 1, words.end()});
    options::positional_options_description positionals;
    // The 1 admits a single bare word; a second one, or any at all for a command without a
    // positional, makes the parser throw an options::error.
    if (command.positional) positionals.add(command.positional, 1);
    options::variables_map arguments;
    options::store(parser.options(description).positional(positionals).run(), arguments);
    // Help is answered before notify, which runs the notifiers: "--help" beside a count of 0 still
    // prints the options.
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
    // The name is captured by value because the check runs in notify, long after AddCount has
    // returned.
    const auto check = [name](int count) {
        if (count < 1) throw options::error("--" + name + " must be at least 1");
    };
    description.add_options()(
        name.c_str(), options::value<int>()->value_name("N")->default_value(default_value)->notifier(check),
        help);
}

int Tool::Main(int argc, char** argv) const {
    try {
        Run(*this, {argv + 1, argv + argc});
        return 0;
    } catch (const options::error& error) {
        // options::error derives from std::exception, so this handler has to stand before the
        // general one.
        std::cerr << name << ": " << error.what() << " (see --help)\n";
        return kExitBadArgument;
    } catch (const ReportedFailure&) {
        return kExitFailed;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return kExitFailed;
    }
}

}  // namespace koz
