#pragma once

#include <QRandomGenerator>

#include "sim/rejoin_witness.h"

namespace koz::sim {

// What the simulated people do besides playing: when they look for a table and how they bid, and, with
// faults, everything that goes wrong with them, their phones and their networks.
class Habits {
public:
    Habits(Party& party, const OnlineSetup& setup, const Referee& referee, RejoinWitness& witness);

    // Before each glance.
    void Update();
    // No more faults, and everybody leaves for the lobby.
    void GoHome();

private:
    struct Person {
        std::optional<double> sets_out_at;
        double patience_ends = 0;  // With a custom room that does not fill.
        double idle_until = 0;
        double thinks_until = 0;
        std::optional<double> taps_with_left;  // Seconds on the clock, when racing it in this turn.
        bool had_turn = false;
        bool in_match = false;
        bool match_begun = false;       // As its faults see it.
        bool reckless = false;          // Bids as high as it can, all match long.
        std::optional<double> hops_at;  // Leaves the match then, as one who hops from room to room.
        // While it hops: the full rooms among richer players still to leave so, and the matches that it
        // leaves so at most, in whatever room.
        int rooms_to_hop = 0;
        int matches_to_hop = 0;
        Step phase = Step::None;
        bool waits_for_friend = false;  // At a table of its own, to invite the friend once its match is over.
        double reads_invitations_until = 0;  // And so does not yet say whether it plays on.
        std::optional<double> awaits_since;  // An invitation into its next match, holding its answer.
        double still_until = 0;              // Without mishaps.
    };

    void SeekTable(int player);
    void ConsiderLeaving(int player);
    void BeginTurn(int player);
    int HighBid(Variant variant);
    void Misbehave(int player);
    void BeginMatch(int player);
    bool AmongRicherPlayers(int player, bool full) const;
    void UpsetNetwork(int player, bool phase_began);
    bool AnyoneInMatch() const;
    bool HopsToATable(int player) const;
    void Socialise();
    void Befriend(OnlinePlayer& one, OnlinePlayer& other);
    bool MayInvite(int inviter, int invitee) const;
    bool AwaitsInvitation(int player);
    bool ReadsInvitations(int player);
    bool MayRematch() const;
    bool Invite(int inviter, int invitee);
    bool OpensRoomForFriend(int player);
    bool InMatch(int player) const;

    double Now() const { return referee_.Tally.seconds; }
    double Between(double low, double high) { return low + random_.bounded(high - low); }
    bool Chance(double probability) { return random_.generateDouble() < probability; }
    bool Every(double mean_seconds) { return Chance(Party::kGlance / mean_seconds); }

    Party& party_;
    const OnlineSetup setup_;
    const Referee& referee_;
    RejoinWitness& witness_;
    QRandomGenerator random_;
    std::vector<Person> people_;
    double last_departure_ = 0;
    bool going_home_ = false;
    // The first two players have accounts, and become friends at a table that they share.
    bool friends_ = false;
    double next_friend_look_ = 0;
    double next_invitation_ = 0;
    std::optional<bool> into_match_;     // Whether the next invitation is meant to be accepted in a match.
    double into_match_since_ = 0;        // Chosen then.
    std::optional<double> holds_since_;  // The friend's answer to a rematch, for that.
};

}  // namespace koz::sim
