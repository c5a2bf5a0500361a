#include "sim/online_run.h"

#include "sim/coin_audit.h"
#include "sim/forced_moves_witness.h"
#include "sim/online_habits.h"
#include "sim/referee.h"

namespace koz::sim {
namespace {

// Long enough for every cut to end and every charge that waits to be sent.
constexpr double kSettleSeconds = 120;
// The sign-in of each player in turn: two who may become friends, and then guests.
constexpr std::array kAccounts{LoginProvider::Facebook, LoginProvider::Google, LoginProvider::Guest};

}  // namespace

OnlineTally& OnlineTally::operator+=(const OnlineTally& other) {
    for (const auto count :
         {&OnlineTally::matches, &OnlineTally::diverged, &OnlineTally::stalled, &OnlineTally::coin_errors,
          &OnlineTally::drops, &OnlineTally::rejoins, &OnlineTally::steps, &OnlineTally::compared}) {
        this->*count += other.*count;
    }
    seconds += other.seconds;
    for (const auto& [kind, count] : other.entries) entries[kind] += count;
    for (const auto& [kind, count] : other.invitations) invitations[kind] += count;
    for (const auto& [tier, count] : other.leaves) leaves[tier] += count;
    return *this;
}

OnlineTally PlayOnline(const OnlineSetup& setup, std::ostream& log) {
    Party party(setup.seed, setup.Mode());
    for (int i = 0; i < setup.players; ++i)
        party.Arrive(kAccounts.at(std::min<size_t>(i, kAccounts.size() - 1)));
    Referee referee(party, setup, log);
    CoinAudit audit(party, referee);
    const ForcedMovesWitness forced_moves(party, referee);
    RejoinWitness rejoins(party, referee);
    Habits habits(party, setup, referee, rejoins);

    const OnlineTally& tally = referee.Tally;
    const auto play_while = [&](const auto& goes_on) {
        while (goes_on() && tally.Failures() == 0) {
            habits.Update();
            party.Glance();
            referee.Update();
            audit.Update();
            rejoins.Update();
        }
    };
    play_while([&] { return tally.matches < setup.matches; });
    habits.GoHome();
    play_while([&] { return !std::ranges::all_of(party.Players(), &OnlinePlayer::RestsInLobby); });
    const double settled = tally.seconds + kSettleSeconds;
    play_while([&] { return tally.seconds < settled; });
    if (tally.Failures() == 0) audit.Check();
    // Another table may have finished on the way home. It was checked, but nobody asked for it.
    referee.Tally.matches = std::min(tally.matches, setup.matches);
    return tally;
}

}  // namespace koz::sim
