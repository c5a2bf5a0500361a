#pragma once

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/variables_map.hpp>
#include <span>
#include <string>

// The command line of a tool with subcommands.
namespace koz {

namespace options = boost::program_options;

// A run has failed and has said why itself.
struct ReportedFailure {};

struct Command {
    const char* name;
    const char* summary;
    void (*describe)(options::options_description& description);
    // Throws options::error for a bad argument, any other exception for a failed run.
    void (*run)(const options::variables_map& arguments);
    const char* positional = nullptr;  // The option that a bare word stands for.
};

// An option that takes a whole number above 0.
void AddCount(options::options_description& description, const std::string& name, int default_value,
              const char* help);

struct Tool {
    const char* name;
    const char* summary;
    std::span<const Command* const> commands;

    // Answers the exit code: 2 for a bad argument, 1 for a failed run.
    int Main(int argc, char** argv) const;
};

}  // namespace koz
