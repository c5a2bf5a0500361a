/*
 * Runs a group of simulated people in one world, all on the same simulated clock. All waiting
 * comes down to `RunUntil`, which repeats `Glance`: every player acts once, then the world steps
 * on. So while one player is waited for, the others go on acting. The constructor puts the room
 * mode into the server's database before any player exists, and setting or adding coins changes
 * the database and the phone together.
 */
#include "harness/party.h"

#include "services/db_paths.h"
#include "session/my_server.h"

namespace koz {
namespace {

constexpr double kGiftSeconds = 2;

QString CoinPath(const OnlinePlayer& player) {
    return db::Path(db::kUsers, player.Phone.Statics().ServerUserId, user_key::kCoin);
}

}  // namespace

Party::Party(quint32 seed, RandomMode mode) : world_(seed) {
    world_.Server().Write(db::Path(db::kVariables, "randomroommode"),
                          mode == RandomMode::Old ? "old" : "new");
    world_.Server().Write(db::Path(db::kVariables, "randomclass"), mode == RandomMode::NewB ? "B" : "A");
}

OnlinePlayer& Party::Arrive(LoginProvider provider, int account) {
    AppOptions options = world_.OptionsFor("guest" + QString::number(players_.size() + 1));
    options.engine.screen = NextScreen;
    // A deque keeps references to its elements valid as it grows at the end, so players returned
    // by earlier calls stay usable.
    OnlinePlayer& player = players_.emplace_back(world_.Start(std::move(options)));
    player.Provider = provider;
    player.Account = account;
    if (!RunUntil([&player] { return player.RestsInLobby(); }))
        throw std::runtime_error("a player cannot sign in");
    Run(kGiftSeconds);
    return player;
}

Outcome Party::Seat(RoomKind kind, int count) {
    const size_t first = players_.size();
    for (int i = 0; i < count; ++i) Arrive();
    // Players from before this call are left alone. The first failure ends it, and those after it
    // are not sent.
    for (size_t i = first; i < players_.size(); ++i) {
        if (const Outcome sent = Send(players_[i], kind); !sent) return sent;
    }
    return {};
}

Outcome Party::Send(OnlinePlayer& player, RoomKind kind) {
    player.Wish = kind;
    return RunUntil([&player] { return player.IsSeated(); });
}

void Party::Glance() {
    for (OnlinePlayer& player : players_) player.Act();
    // 0.25 s makes five steps of 0.05; the slack keeps a rounding remainder from adding a sixth.
    for (double left = kGlance; left > kTimeSlack; left -= kFrame) world_.Step(kFrame);
}

void Party::Run(double seconds) {
    RunUntil([] { return false; }, seconds);
}

Outcome Party::RunUntil(const std::function<bool()>& condition, double timeout) {
    const server::Millis end = world_.Server().Now() + qRound64(timeout * 1000);
    while (!condition()) {
        // The condition is tested first, so one that comes true in the last glance still counts.
        // Glances are whole: a timeout of 0.3 s takes two of them, at least 0.5 s.
        if (world_.Server().Now() >= end) return {"the players did not get there in time"};
        Glance();
    }
    return {};
}

Outcome Party::RunUntil(Step phase, double timeout) {
    const auto is_there = [phase](const OnlinePlayer& player) {
        // Someone without a table holds nobody up, so the test below also asks for at least one
        // player at a table; otherwise it would pass with everybody in the lobby.
        return !player.Table() || player.Session()->Clock->NowProccess == phase;
    };
    const auto at_table = [](const OnlinePlayer& player) { return player.Table() != nullptr; };
    return RunUntil(
        [&] { return std::ranges::any_of(players_, at_table) && std::ranges::all_of(players_, is_there); },
        timeout);
}

qint64 Party::StoredCoins(const OnlinePlayer& player) {
    return world_.Server().Read(CoinPath(player)).toVariant().toLongLong();
}

void Party::SetCoins(OnlinePlayer& player, qint64 coins) {
    world_.Server().Write(CoinPath(player), coins);
    // This takes a change, not a balance: with 1,000 on the phone and a target of 400 it gets
    // -600.
    player.Session()->Coins.SetUserCoinDown(coins - player.Phone.Statics().Coin);
}

void Party::AddCoins(OnlinePlayer& player, qint64 coins) {
    world_.Server().Write(CoinPath(player), StoredCoins(player) + coins);
    player.Session()->Coins.SetUserCoinDown(coins);
}

std::vector<QJsonObject> Party::ScoreLog(const OnlinePlayer& player) {
    const QJsonObject log =
        world_.Server().Read(db::Path(db::kScoreLog, player.Phone.Statics().ServerUserId)).toObject();
    std::vector<QJsonObject> entries;
    // A JSON object iterates in key order, so the entries come out sorted by key; without a log
    // the result is empty.
    for (const QJsonValue& entry : log) entries.push_back(entry.toObject());
    return entries;
}

}  // namespace koz
