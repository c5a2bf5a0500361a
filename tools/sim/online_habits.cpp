#include "sim/online_habits.h"

#include "harness/sign_in.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "services/login_params.h"
#include "session/my_server.h"
#include "sim/coin_rules.h"
#include "table/bid_range.h"

namespace koz::sim {
namespace {

// Two who set out at the same moment would each open a room of their own.
constexpr double kQueueSeconds = 4;
constexpr double kLongestThought = 2;
constexpr double kLongestTurn = 20;
constexpr double kTiresOfRobotsEvery = 60;

// Mean seconds between two mishaps of one player.
constexpr double kNewDelaysEvery = 60;
constexpr double kNewFrameRateEvery = 90;
constexpr double kCutEvery = 900;
constexpr double kIdleEvery = 1500;
constexpr double kLeaveEvery = 4000;
// The short phases around a match would hardly ever be hit by chance.
constexpr double kCutAtPhase = 0.02;
constexpr double kCutAtWaitingPhase = 0.08;
constexpr double kLateJoin = 0.25;
constexpr double kRaceTheClock = 0.01;
// Of a match: so that high bids fail often enough to be fined, and some leave in every way that costs.
constexpr double kReckless = 0.15;
constexpr double kHops = 0.08;
// A poorer player now and then sits down among richer ones and leaves before the first hand is over, match
// after match, until leaving a full room of them costs it the hopper's price.
constexpr double kStartsHopping = 0.12;
constexpr int kRoomsHopped = 3;
constexpr int kMatchesHopped = 8;
constexpr double kHopsWithin = 10;
// Of a friend who waits in the lobby while the other plays.
constexpr double kOpensRoomForFriendEvery = 30;
constexpr double kFriendLookEvery = 5;
constexpr int kInvitationsInARow = 2;
// Before it says whether it plays on, which starts the match: until the first box has come, since the
// match begins hardly sooner than the box goes. Altogether less than the 15 s in which it must answer.
constexpr double kReadsInvitations = 9;
constexpr double kOthersAnswer = 6;
constexpr double kInvitationGoesBy = 60;  // Every box of a row has gone by then.
constexpr double kAwaitsRematch = 600;    // For an invitation into a match.
constexpr double kAwaitsInvitation = 8;   // Holding the answer to the rematch.

constexpr std::array kWorstDelays{0.04, 0.04, 0.04, 0.1, 0.1, 0.3, 0.8, 2.0};
constexpr std::array kFrameTimes{0.0, 0.0, 0.0, 0.1, 0.15, 0.25, 0.5};
constexpr std::array kCutKinds{CutKind::Noticed, CutKind::NoticedByClient, CutKind::Silent};

template <class T, size_t N>
T Pick(QRandomGenerator& random, const std::array<T, N>& choices) {
    return choices[random.bounded(int{N})];
}

}  // namespace

Habits::Habits(Party& party, const OnlineSetup& setup, const Referee& referee, RejoinWitness& witness)
    : party_(party),
      setup_(setup),
      referee_(referee),
      witness_(witness),
      random_(setup.seed),
      people_(setup.players) {}

void Habits::GoHome() {
    going_home_ = true;
    for (OnlinePlayer& player : party_.Players()) {
        player.Phone.GetNetwork().SetDelay(0.01, kWorstDelays.front());
        player.Plays = true;
    }
}

void Habits::Update() {
    for (int player = 0; player < setup_.players; ++player) {
        OnlinePlayer& person = party_[player];
        if (going_home_) {
            person.WantsOut = person.Table() != nullptr;
            continue;
        }
        if (person.Table()) {
            ConsiderLeaving(player);
        } else {
            SeekTable(player);
        }
        const bool has_turn = person.HasTurn();
        if (!std::exchange(people_[player].had_turn, has_turn) && has_turn) BeginTurn(player);
        person.Plays = Now() >= people_[player].thinks_until;
        if (setup_.faults) Misbehave(player);
        const bool reads = ReadsInvitations(player) || AwaitsInvitation(player);
        if (reads || !setup_.faults) person.AnswersReady = !reads;
    }
    Socialise();
}

bool Habits::InMatch(int player) const {
    const OnlinePlayer& person = party_[player];
    return person.Table() && person.Table()->IsUserReady;
}

// Friends are made at a shared table, and then invite each other from a table of their own to join it.
void Habits::Socialise() {
    if (setup_.players < 2 || Now() < next_friend_look_) return;
    next_friend_look_ = Now() + Party::kGlance;
    OnlinePlayer& one = party_[0];
    OnlinePlayer& other = party_[1];
    if (!friends_) return Befriend(one, other);
    if (Now() < next_invitation_) return;
    if (!into_match_) {
        into_match_ = Chance(0.5);
        into_match_since_ = Now();
    }
    for (OnlinePlayer* person : {&one, &other}) person->LeavesForInvitation.reset();
    if (!Invite(0, 1)) Invite(1, 0);
}

void Habits::Befriend(OnlinePlayer& one, OnlinePlayer& other) {
    next_friend_look_ = Now() + kFriendLookEvery;
    const QString path =
        db::Path(db::kFriends, GatewayOf(one.Phone).MAuthKey, GatewayOf(other.Phone).MAuthKey);
    friends_ = party_.GetWorld().Server().Read(path).isObject();
    if (friends_) referee_.Trace(0, "is friends with player 2");
    const bool together = one.IsSeated() && other.IsSeated() &&
                          one.Session()->CustomRoomName == other.Session()->CustomRoomName;
    if (!friends_ && together && !one.Befriends) one.Befriends = other.Table()->MySeat();
}

// From a table that waits for players, to a friend at another table.
bool Habits::MayInvite(int inviter, int invitee) const {
    const OnlinePlayer& from = party_[inviter];
    const OnlinePlayer& to = party_[invitee];
    if (!from.IsSeated() || !to.IsSeated() || from.Invites > 0 || to.WantsOut) return false;
    return from.Session()->CustomRoomName != to.Session()->CustomRoomName &&
           from.Phone.Shown("InviteFriendButton");
}

// A friend whose full table's match is over holds its answer to the rematch a while, when the other friend
// is about to invite it into that match.
bool Habits::AwaitsInvitation(int player) {
    Person& habits = people_[player];
    const bool awaits = friends_ && player <= 1 && into_match_ && *into_match_ && MayRematch() &&
                        Now() >= next_invitation_ && !InMatch(player) && MayInvite(1 - player, player) &&
                        IsFull(party_[player].Session()->CurrentRoom());
    if (!awaits) {
        habits.awaits_since.reset();
        return false;
    }
    if (!habits.awaits_since) habits.awaits_since = Now();
    return Now() - *habits.awaits_since < kAwaitsInvitation;
}

// Until the box of an invitation is in view.
bool Habits::ReadsInvitations(int player) {
    double& until = people_[player].reads_invitations_until;
    if (Now() < until && party_[player].Phone.Shown("AddFriendBox")) until = 0;
    return Now() < until;
}

bool Habits::MayRematch() const { return setup_.kind.custom && setup_.players > setup_.kind.Seats(); }

// From a table that waits for players, to a friend's table whose match is over or has not yet begun.
bool Habits::Invite(int inviter, int invitee) {
    OnlinePlayer& from = party_[inviter];
    OnlinePlayer& to = party_[invitee];
    if (!MayInvite(inviter, invitee) || !IsWaiting(to.Session()->Clock->NowProccess)) return false;
    // Boxes that slide in while the friend's table waits are shown one after another, into its next match
    // if that is about to begin: once the friend says that it plays on.
    const Room& room = to.Session()->CurrentRoom();
    const auto waits_for_friend = [&to](const RoomPlayer& other) {
        return other.number == to.Session()->Me().number || Is(other, Readiness::Ready);
    };
    // A table that fills begins without waiting for the last to say so; a rematch waits for everybody, and
    // the friend holds its answer while the others give theirs.
    const bool rematch = to.Session()->Clock->NowProccess == Step::AskRematch && IsFull(room);
    // A friend's table that can be full without the inviter comes to a rematch once its match is over.
    if (*into_match_ && MayRematch() && !rematch && Now() - into_match_since_ < kAwaitsRematch) return false;
    const bool others_ready = std::ranges::all_of(room.players, waits_for_friend);
    if (*into_match_ && rematch && !others_ready) {
        if (!holds_since_) holds_since_ = Now();
        people_[invitee].reads_invitations_until = Now() + 2 * Party::kGlance;
        if (Now() - *holds_since_ < kOthersAnswer) return false;
    }
    holds_since_.reset();
    // Others who are slow to answer may yet answer before the boxes go.
    to.AcceptsInMatchOnly = *std::exchange(into_match_, std::nullopt) && rematch;
    from.Invites = to.AcceptsInMatchOnly ? kInvitationsInARow : 1;
    if (to.AcceptsInMatchOnly) {
        people_[invitee].reads_invitations_until = Now() + kReadsInvitations;
        // It keeps still, on a quick phone, until its match has begun and the boxes have gone.
        people_[invitee].still_until = Now() + kInvitationGoesBy / 2;
        to.Phone.FrameTime = 0;
        to.Phone.GetNetwork().SetDelay(0.01, kWorstDelays.front());
    }
    to.LeavesForInvitation = Chance(0.5);
    people_[inviter].waits_for_friend = false;
    next_invitation_ = Now() + kInvitationGoesBy;
    referee_.Trace(inviter, QString("invites player %1 %2 times, who will %3 for it%4")
                                .arg(invitee + 1)
                                .arg(from.Invites)
                                .arg(*to.LeavesForInvitation ? "leave" : "not leave")
                                .arg(to.AcceptsInMatchOnly ? " once its match runs" : ""));
    return true;
}

// One of the friends does not wait for the other's match to end, and opens a table for both.
bool Habits::OpensRoomForFriend(int player) {
    if (!friends_ || player > 1 || !InMatch(1 - player) || !Every(kOpensRoomForFriendEvery)) return false;
    people_[player].waits_for_friend = true;
    referee_.Trace(player, "sets out to open a table for its friend");
    return true;
}

// One who hops does not wait for the others' match to end, but for a table of theirs to take newcomers.
bool Habits::HopsToATable(int player) const {
    if (people_[player].matches_to_hop == 0) return false;
    return std::ranges::any_of(party_.Players(), [](const OnlinePlayer& other) {
        return other.IsSeated() && !other.Table()->IsUserReady;
    });
}

bool Habits::AnyoneInMatch() const {
    return std::ranges::any_of(party_.Players(), [](const OnlinePlayer& player) {
        return player.Table() && player.Table()->IsUserReady;
    });
}

// Those in the lobby wait for the others' match to end, so that tables are full more often than not.
void Habits::SeekTable(int player) {
    OnlinePlayer& person = party_[player];
    std::optional<double>& sets_out_at = people_[player].sets_out_at;
    people_[player].patience_ends = Now() + Between(40, 160);
    people_[player].in_match = false;
    if (person.Wish || !person.RestsInLobby()) return;
    if (!sets_out_at && (!AnyoneInMatch() || OpensRoomForFriend(player) || HopsToATable(player))) {
        last_departure_ = std::max(Now(), last_departure_ + kQueueSeconds);
        sets_out_at = last_departure_;
        if (setup_.faults && Chance(kLateJoin)) *sets_out_at = Now() + Between(0, 36);
    }
    if (sets_out_at && Now() >= *sets_out_at) {
        sets_out_at.reset();
        person.Wish = setup_.kind;
    }
}

// A custom room that does not fill is given up, and after a match so is a random one that lacks the others.
void Habits::ConsiderLeaving(int player) {
    OnlinePlayer& person = party_[player];
    const Room& room = person.Session()->CurrentRoom();
    const Step phase = person.Session()->Clock->NowProccess;
    double& patience_ends = people_[player].patience_ends;
    const bool friend_plays = people_[player].waits_for_friend && InMatch(1 - player);
    if (!IsWaiting(phase) || friend_plays) patience_ends = Now() + Between(40, 160);
    const bool has_everybody = room.PlayerCount() >= std::min(setup_.players, room.max_players);
    const MatchTable& table = *person.Table();
    const bool match_ended = std::exchange(people_[player].in_match, table.IsUserReady) && !table.IsUserReady;
    const bool regroups = match_ended && !setup_.kind.custom && (room.PlayerCount() == 1 || Chance(0.5));
    // A table with one client has nothing to compare.
    const bool is_bored = table.IsUserReady && room.PlayerCount() == 1 && Every(kTiresOfRobotsEvery);
    if (!has_everybody && (is_bored || regroups || Now() > patience_ends)) person.WantsOut = true;
}

// Mostly modest bids: a match ends only when somebody is above zero.
void Habits::BeginTurn(int player) {
    SeatPlayer& hands = party_[player].Hands;
    const VariantInfo& variant = InfoOf(setup_.kind.variant);
    if (variant.variant == Variant::Spades) {
        hands.Bid = random_.bounded(1, 4);
    } else {
        hands.Bid = Chance(0.7) ? 0 : variant.min_win + (Chance(0.1) ? 6 : 1);
    }
    if (people_[player].reckless && variant.variant != Variant::Spades) hands.Bid = HighBid(variant.variant);
    if (party_[player].Session()->Clock->NowProccess == Step::Trump) hands.Trump = Pick(random_, kSuits);
    people_[player].thinks_until = Now() + (Chance(0.5) ? 0 : Between(0, kLongestThought));
    people_[player].taps_with_left.reset();
    if (setup_.faults && Chance(kRaceTheClock)) {
        people_[player].taps_with_left = Between(0.2, 0.7);
        witness_.OnMishap(player, Now() + kLongestTurn);
    }
}

// Mostly the highest, which fails; otherwise one from just below the bids that are remembered as high, which
// some hands make.
int Habits::HighBid(Variant variant) {
    const int highest = BidRangeOf(variant).highest;
    if (Chance(0.5)) return highest;
    const coin_rules::HighBidFloors floors = coin_rules::HighBidFloorsOf(variant);
    const int lowest = std::max(std::min(floors.noted, floors.fined) - 1, BidRangeOf(variant).lowest);
    return random_.bounded(lowest, highest + 1);
}

void Habits::Misbehave(int player) {
    OnlinePlayer& person = party_[player];
    Person& habits = people_[player];
    const Step phase = person.Table() ? person.Session()->Clock->NowProccess : Step::MatchOver;
    const bool phase_began = std::exchange(habits.phase, phase) != phase;
    if (Now() >= habits.still_until) UpsetNetwork(player, phase_began);
    if (Every(kNewFrameRateEvery) && Now() >= habits.still_until)
        person.Phone.FrameTime = Pick(random_, kFrameTimes);
    if (!person.Table()) {
        habits.match_begun = false;
        habits.hops_at.reset();
        return;
    }
    const bool in_match = person.Table()->IsUserReady;
    if (!std::exchange(habits.match_begun, in_match) && in_match) BeginMatch(player);
    if (habits.hops_at && Now() >= *habits.hops_at) {
        person.WantsOut = true;
        habits.hops_at.reset();
    }

    const bool between_matches = !person.Table()->IsUserReady;
    const double restlessness = between_matches ? 10 : 1;
    if (Every(kIdleEvery / restlessness) && Now() >= habits.still_until) {
        habits.idle_until = Now() + Between(10, 60);
        referee_.Trace(player, "idles");
        witness_.OnMishap(player, habits.idle_until);
    }
    if (Every(kLeaveEvery / restlessness)) person.WantsOut = true;
    const bool holds_back =
        habits.taps_with_left && person.Table()->MyRoundTimer->remainingTime > *habits.taps_with_left;
    person.AnswersReady = Now() >= habits.idle_until;
    person.Plays &= person.AnswersReady && !holds_back;
}

void Habits::BeginMatch(int player) {
    Person& habits = people_[player];
    habits.reckless = Chance(kReckless);
    if (habits.reckless) referee_.Trace(player, "bids high this match");
    if (habits.matches_to_hop == 0 && AmongRicherPlayers(player, false) && Chance(kStartsHopping)) {
        habits.rooms_to_hop = kRoomsHopped;
        habits.matches_to_hop = kMatchesHopped;
        referee_.Trace(player, "hops from room to room");
    }
    if (habits.matches_to_hop > 0) {
        habits.rooms_to_hop -= AmongRicherPlayers(player, true);
        habits.matches_to_hop = habits.rooms_to_hop > 0 ? habits.matches_to_hop - 1 : 0;
        habits.hops_at = Now() + Between(1, kHopsWithin);
    } else if (Chance(kHops)) {
        habits.hops_at = Now() + Between(2, 20);
    }
}

// With at least two others who show more coins, at a table that is full if it must be.
bool Habits::AmongRicherPlayers(int player, bool full) const {
    const MyServer& session = *party_[player].Session();
    if (!session.Rooms.InRoom() || (full && !IsFull(session.CurrentRoom()))) return false;
    const double own = static_cast<double>(party_[player].Phone.Statics().Coin);
    const auto richer = std::ranges::count_if(session.CurrentRoom().players, [&](const RoomPlayer& other) {
        const QJsonValue coins = other.properties.value(player_key::kCoin);
        return other.number != session.Me().number && coins.isDouble() && coins.toDouble() > own;
    });
    return richer >= 2;
}

void Habits::UpsetNetwork(int player, bool phase_began) {
    const OnlinePlayer& person = party_[player];
    LoopbackNetwork& network = person.Phone.GetNetwork();
    if (Every(kNewDelaysEvery)) {
        const double worst = Pick(random_, kWorstDelays);
        network.SetDelay(worst / 4, worst);
    }
    const bool in_match = person.Table() && person.Table()->IsUserReady;
    const bool strikes =
        Every(kCutEvery) || (phase_began && Chance(in_match ? kCutAtPhase : kCutAtWaitingPhase));
    if (!strikes || network.IsCut()) return;
    const double seconds = Between(1, Chance(0.75) ? 12 : 40);
    const CutKind kind = Pick(random_, kCutKinds);
    referee_.Trace(player, QString("is cut off for %1 s (kind %2)").arg(seconds).arg(static_cast<int>(kind)));
    network.Cut(seconds, kind);
    witness_.OnCut(player, seconds);
}

}  // namespace koz::sim
