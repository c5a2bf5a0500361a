/*
 * Plays the requested matches in a series of separate worlds, each with its own seed, and adds up
 * their tallies. ReadSetup checks the options and settles the number of clients, and Run then cuts
 * the matches into portions for PlayOnline. A world with failures gets a command line that repeats
 * it, and the summed figures come last as one line of JSON.
 */
#include <QElapsedTimer>
#include <QJsonDocument>
#include <iostream>

#include "sim/commands.h"
#include "sim/online_run.h"

namespace koz::sim {
namespace {

// A long run starts afresh after this many matches, so that a failure is repeated in seconds.
constexpr int kMatchesPerWorld = 10;
constexpr int kMostPlayers = 100;

void Describe(options::options_description& description) {
    // Each option read by ReadSetup has a default here or is a switch, which is false when absent,
    // so reading it needs no check for its presence.
    description.add_options()("variant", options::value<std::string>()->default_value("Ihale"),
                              "Ihale, Esli, KozMaca or Gommeli");
    AddCount(description, "players", 4, "clients that sign in and play");
    AddCount(description, "matches", 1, "matches to play to their result");
    description.add_options()("seed", options::value<quint32>()->default_value(1),
                              "also picks the random-room mode: old, new A or new B");
    description.add_options()("custom", options::bool_switch(),
                              "play in custom rooms; more clients join if the players do not fill one");
    description.add_options()("faults", options::bool_switch(),
                              "add delays, slow phones, cuts, idlers, leavers, late joiners and late taps");
    description.add_options()("trace", options::bool_switch(), "print what every client does");
}

OnlineSetup ReadSetup(const options::variables_map& arguments) {
    const auto variant = VariantNamed(arguments["variant"].as<std::string>());
    if (!variant) throw options::error("--variant is one of Ihale, Esli, KozMaca and Gommeli");
    OnlineSetup setup{.kind = {*variant, arguments["custom"].as<bool>()},
                      .players = arguments["players"].as<int>(),
                      .seed = arguments["seed"].as<quint32>(),
                      .matches = arguments["matches"].as<int>(),
                      .faults = arguments["faults"].as<bool>(),
                      .trace = arguments["trace"].as<bool>()};
    if (setup.players > kMostPlayers)
        throw options::error("--players is at most " + std::to_string(kMostPlayers));
    // A custom room of four seats with --players 2 is played by 4 clients, and the message tells
    // the user so. Random rooms keep the number as given.
    if (setup.kind.custom && setup.players < setup.kind.Seats()) {
        setup.players = setup.kind.Seats();
        std::cout << "A custom room starts only when it is full, so " << setup.players << " clients play.\n";
    }
    return setup;
}

void PrintRepeat(const OnlineSetup& setup) {
    // The setup passed in is that of a single world, so its seed and match count repeat only the
    // portion that failed. The trace switch is left out, as it only adds printing.
    std::cout << "Repeat it with: koz-sim online --variant " << InfoOf(setup.kind.variant).name
              << " --players " << setup.players << " --seed " << setup.seed << " --matches " << setup.matches
              << (setup.kind.custom ? " --custom" : "") << (setup.faults ? " --faults" : "") << std::endl;
}

void PrintTally(const OnlineTally& tally, double real_seconds) {
    // The speed is simulated seconds per real second: 600 simulated seconds played in 2 real ones
    // give 300.
    QJsonObject figures{{"matches", tally.matches},
                        {"diverged", tally.diverged},
                        {"stalled", tally.stalled},
                        {"coin_errors", tally.coin_errors},
                        {"drops", tally.drops},
                        {"rejoins", tally.rejoins},
                        {"steps", tally.steps},
                        {"compared", tally.compared},
                        {"simulated_seconds", qRound(tally.seconds)},
                        {"speed", qRound(tally.seconds / real_seconds)}};
    // These three tallies count by kind, so each becomes a nested object with one number per kind.
    // Pointers in the list spare copies of the maps.
    for (const auto& [name, counts] : {std::pair{"entries", &tally.entries},
                                       {"invitations", &tally.invitations},
                                       {"leaves", &tally.leaves}}) {
        QJsonObject object;
        for (const auto& [kind, count] : *counts) object[kind] = count;
        figures[name] = object;
    }
    std::cout << QJsonDocument(figures).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

void Run(const options::variables_map& arguments) {
    OnlineSetup setup = ReadSetup(arguments);
    QElapsedTimer stopwatch;
    stopwatch.start();
    OnlineTally total;
    // The step runs after the body, so it subtracts the size of the world just played. With 25
    // matches the worlds get 10, 10 and 5, and the seed grows by kModes from one to the next.
    for (int left = setup.matches; left > 0; left -= setup.matches, setup.seed += OnlineSetup::kModes) {
        setup.matches = std::min(left, kMatchesPerWorld);
        const OnlineTally tally = PlayOnline(setup, std::cout);
        // The command is printed before the loop changes the seed and the match count. A failure
        // does not stop the run: the remaining worlds are still played.
        if (tally.Failures() > 0) PrintRepeat(setup);
        total += tally;
    }
    // Nanoseconds keep the fraction of a second, so a very short run does not make the divisor of
    // the speed zero.
    PrintTally(total, static_cast<double>(stopwatch.nsecsElapsed()) / 1e9);
    // Thrown only after the tally is out, so that a failed run shows its figures too.
    if (total.Failures() > 0) throw ReportedFailure();
}

}  // namespace

const Command kOnline{"online", "Clients sign in and play online matches by tapping.", Describe, Run};

}  // namespace koz::sim
