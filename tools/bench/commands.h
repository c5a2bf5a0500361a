#pragma once

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/variables_map.hpp>
#include <string>

namespace koz::bench {

namespace options = boost::program_options;

// One subcommand of koz-bench. Each has a source file of its own and a row in main.cpp.
struct Command {
    const char* name;
    const char* summary;
    void (*describe)(options::options_description& description);
    // Prints a Report. Throws options::error for a bad argument, any other exception for a failed run.
    void (*run)(const options::variables_map& arguments);
};

// An option that takes a whole number above 0.
void AddCount(options::options_description& description, const std::string& name, int default_value,
              const char* help);

extern const Command kRobots;

}  // namespace koz::bench
