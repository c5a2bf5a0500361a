/*
 * Sets up Qt without a display and hands the command line to one of the koz-sim subcommands.
 */
#include <QGuiApplication>
#include <array>

#include "driver/headless.h"
#include "sim/commands.h"

namespace koz::sim {
namespace {

constexpr std::array kCommands{
    &kOffline,
    &kOnline,
    &kScript,
};

constexpr Tool kTool{"koz-sim", "Runs the real scenes without a display, on simulated time.", kCommands};

}  // namespace
}  // namespace koz::sim

int main(int argc, char** argv) {
    koz::UseNoDisplay();
    // Qt sees only the program name, so the subcommand's options are left to kTool.
    int qt_argc = 1;
    const QGuiApplication application(qt_argc, argv);
    return koz::sim::kTool.Main(argc, argv);
}
