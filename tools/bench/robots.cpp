/*
 * Times how long a robot needs to choose a card. Robots first play whole hands, and a copy of the
 * table is kept before each move. The benchmark library then runs the choice over these copies,
 * for one variant at a time and finally for all variants together. A last run only reads the
 * tables, which shows how much of the decision time is spent on that.
 */
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include "bench/commands.h"
#include "bench/report.h"
#include "core/robot/play.h"
#include "core/robot_table.h"

namespace koz::bench {
namespace {

// Every position of some hands that robots have played, each as a whole table.
using Positions = std::vector<RobotTable>;

void PlayHands(Variant variant, int hands, QRandomGenerator& random, Positions& positions) {
    constexpr std::array kStyles{TrumpLead::AfterRuff, TrumpLead::AceKingQueen, TrumpLead::Free};
    std::vector<RobotTable> tables;
    for (const TrumpLead style : kStyles) tables.emplace_back(variant, style);
    for (int hand = 0; hand < hands; ++hand) {
        // The hands go round the three styles: hands 0, 3 and 6 are played at the first table,
        // hands 1, 4 and 7 at the second.
        RobotTable& table = tables[hand % tables.size()];
        table.StartHand(random);
        do {
            // The copy is taken before the move, so each kept table still has a choice to make,
            // and the table after the last card is left out.
            positions.push_back(table);
        } while (!table.Play(table.ChooseNext()).hand_over);
    }
}

// Keeps the timing for the report instead of printing it.
class Timing : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        // The time is for one iteration, in the unit that the benchmark was registered with.
        microseconds = runs.front().GetAdjustedCPUTime();
    }

    double microseconds = 0;
};

// The mean processor time of `work` on one position.
double Microseconds(Positions& positions, auto work) {
    const auto all_positions = [&](benchmark::State& state) {
        // One pass over the positions counts as that many iterations, so the mean is for one
        // position and not for a pass.
        while (state.KeepRunningBatch(std::ssize(positions))) {
            for (RobotTable& table : positions) benchmark::DoNotOptimize(work(table));
        }
    };
    benchmark::RegisterBenchmark("robots", all_positions)->Unit(benchmark::kMicrosecond);
    Timing timing;
    benchmark::RunSpecifiedBenchmarks(&timing);
    // The registered function refers to this call's `positions` and `work`. If it stayed
    // registered, the next call would run it again after both are gone.
    benchmark::ClearRegisteredBenchmarks();
    return timing.microseconds;
}

TableView Look(RobotTable& table) { return ViewOf(table.State(), ScoreLimits{}.MaxSideCount); }
RobotMove Decide(RobotTable& table) { return ChooseMove(Look(table), table.SeatToMove()); }

void Describe(options::options_description& description) {
    AddCount(description, "hands", 90, "hands to play in each variant");
    AddCount(description, "seed", 1, "seed of the deals");
}

void Measure(const options::variables_map& arguments) {
    // One generator serves the variants in turn, so a variant's deals also depend on how many
    // hands came before it.
    QRandomGenerator random(arguments["seed"].as<int>());
    Report report;
    Positions all;
    for (const VariantInfo& info : kVariants) {
        Positions positions;
        PlayHands(info.variant, arguments["hands"].as<int>(), random, positions);
        const std::string name(info.name);
        report.Add(name + "_us", Microseconds(positions, Decide), "a card decision in " + name);
        // Moving empties the tables in `positions`, so this must follow their own measurement.
        std::ranges::move(positions, std::back_inserter(all));
    }
    report.Add("positions", static_cast<double>(all.size()), "from hands that robots played");
    report.Add("decision_us", Microseconds(all, Decide), "a card decision, reading the table included");
    report.Add("floor_us", Microseconds(all, Look), "reading the table alone");
    report.Print();
}

}  // namespace

const Command kRobots{"robots", "the time a robot takes to choose a card", Describe, Measure};

}  // namespace koz::bench
