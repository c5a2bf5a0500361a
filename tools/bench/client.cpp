// koz-bench client: the game's start, memory and frames, against a bare Qt Quick window.
#include "bench/commands.h"
#include "bench/probe_runner.h"
#include "bench/report.h"
#include "bench/wire.h"
#include "process/server_process.h"

namespace koz::bench {
namespace {

void Describe(options::options_description& description) {
    AddCount(description, "starts", 9, "times to start each program; the median counts");
}

void Measure(const options::variables_map& arguments) {
    // As `./run` starts it: beside a server, and so with the banner. Its profile is a new one.
    const TemporaryFolder folder;
    const ServerProcess server(folder.Path());
    // Set in this process, so that the probes started below inherit it.
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);

    Samples floor, game;
    // The two programs take turns, so a machine that grows slower or faster during the run affects
    // both medians alike.
    for (int start = 0; start < arguments["starts"].as<int>(); ++start) {
        RunProbe(floor, KOZ_BARE_WINDOW_PATH);
        RunProbe(game, KOZ_GAME_PROBE_PATH, {"--server", server.Url()});
    }
    // The one run that goes on to a table, and so the one source of the game's memory, growth,
    // step and redraw figures. It also reports a first frame: with 9 starts the game's median is
    // taken over 10 values and the floor's over 9.
    RunProbe(game, KOZ_GAME_PROBE_PATH, {"--server", server.Url(), "table"});
    RunProbe(game, KOZ_LOBBY_PROBE_PATH);

    Report report;
    // at() throws for a key that no probe gave, so a missing figure ends the command and is not
    // reported as zero.
    const auto median = [](const Samples& samples, const char* key) {
        return Percentile(samples.at(key), 0.5);
    };
    report.Add("start_ms", median(game, "start_ms"), "from the process's start to the menu's first frame");
    report.Add("floor_start_ms", median(floor, "start_ms"), "the same for a bare window with one button");
    report.Add("start_ratio", median(game, "start_ms") / median(floor, "start_ms"), "game over floor");
    report.Add("memory_mb", median(game, "resident_mb"),
               "resident at a table, after a hand and its score board");
    report.Add("floor_memory_mb", median(floor, "resident_mb"), "resident with the bare window");
    report.Add("memory_ratio", median(game, "resident_mb") / median(floor, "resident_mb"), "game over floor");
    report.Add("growth_mb", median(game, "growth_mb"), "over 200 hands and 50 scene loads, after as many");
    report.Add("step_p99_ms", Percentile(game.at("step_ms"), 0.99), "one Step during play, drawing aside");
    report.Add("idle_redraws", median(game, "idle_redraws"), "frames drawn in 2 s while nothing moves");
    // The fraction 1 picks the largest value, where 0.99 above leaves out the rarest slow steps.
    report.Add("lobby_step_max_ms", Percentile(game.at("lobby_step_ms"), 1),
               "the slowest Step while the lobby's long lists open and scroll");
    report.Print();
}

}  // namespace

const Command kClient{"client", "the game's start, memory and frames", Describe, Measure};

}  // namespace koz::bench
