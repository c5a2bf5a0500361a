/*
 * Runs a probe as a child process and sorts the figures it prints into samples by key. Values are
 * appended, so repeated runs with the same samples build up the series that a median is taken
 * from.
 */
#include "bench/probe_runner.h"

#include <unistd.h>

#include <chrono>
#include <sstream>

#include "process/child_process.h"

namespace koz::bench {

void RunProbe(Samples& samples, const char* path, const std::vector<std::string>& arguments) {
    // Holds pointers into path and arguments, which outlive the call. execv needs the null at the
    // end.
    std::vector<const char*> argv{path};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    // Read before the child exists, so start_ms includes creating the process and loading its
    // libraries.
    const auto started = std::chrono::steady_clock::now();
    ChildProcess probe([&] { execv(path, const_cast<char* const*>(argv.data())); });
    std::string complaint;
    for (std::string line; !(line = probe.ReadLine()).empty();) {
        std::string word, key;
        double value = 0;
        // A line that is not a figure does not stop the reading. The last such line becomes the
        // reason in the exception if the probe fails.
        if (!(std::istringstream(line) >> word >> key >> value) || word != "figure") {
            complaint = line;
        } else if (key == "first_frame") {
            const std::chrono::duration<double, std::milli> taken =
                std::chrono::steady_clock::now() - started;
            samples["start_ms"].push_back(taken.count());
        } else {
            samples[key].push_back(value);
        }
    }
    if (probe.Wait() != 0) throw std::runtime_error(std::string(path) + " failed: " + complaint);
}

}  // namespace koz::bench
