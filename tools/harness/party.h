#pragma once

#include <deque>

#include "harness/online_player.h"
#include "session/room_schema.h"

namespace koz {

// The ways of running random rooms that the remote configuration chooses between.
enum class RandomMode { Old, NewA, NewB };

// People who play online in one `World`. Time passes only in the calls below and in a phone's own waits;
// only the former let everybody act.
class Party {
public:
    static constexpr double kFrame = 0.05;
    static constexpr double kGlance = 0.25;  // Between two looks at the screen.

    explicit Party(quint32 seed = 1, RandomMode mode = RandomMode::Old);

    // The phones of the players who arrive from now on.
    Screen NextScreen{};

    World& GetWorld() { return world_; }
    std::deque<OnlinePlayer>& Players() { return players_; }
    OnlinePlayer& operator[](int index) { return players_.at(index); }

    // One more player, a guest unless it has an account with a provider, signed in and in the lobby with the
    // day's gift received.
    OnlinePlayer& Arrive(LoginProvider provider = LoginProvider::Guest, int account = 0);
    // Brings that many new guests to one table, one after another, so that they sit in that order.
    Outcome Seat(RoomKind kind, int count);
    Outcome Send(OnlinePlayer& player, RoomKind kind);

    // Everybody looks once, and acts.
    void Glance();
    void Run(double seconds);
    Outcome RunUntil(const std::function<bool()>& condition, double timeout = 120);
    // Until every table is in that phase.
    Outcome RunUntil(Step phase, double timeout = 120);

    qint64 StoredCoins(const OnlinePlayer& player);
    // In the database and on the phone.
    void SetCoins(OnlinePlayer& player, qint64 coins);
    void AddCoins(OnlinePlayer& player, qint64 coins);
    // The player's entries of the score log, oldest first.
    std::vector<QJsonObject> ScoreLog(const OnlinePlayer& player);

private:
    World world_;
    std::deque<OnlinePlayer> players_;
};

}  // namespace koz
