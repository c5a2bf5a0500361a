#include "session/charges.h"

#include "core/scoring.h"
#include "engine/engine.h"
#include "services/web/web_socket.h"
#include "session/my_server.h"
#include "table/game_context.h"

namespace koz {
namespace {

const QString kEntryReason = "RemoveBegin";

// Whoever leaves a random room this early in its match pays nothing.
constexpr double kRandomLocalWait = 40;
constexpr double kRandomStoredWait = 45;
constexpr double kCustomLocalWait = 1;

}  // namespace

Charges::Charges(MyServer& server) : server_(server), statics_(server.Statics) {}

void Charges::SetUserCoinDown(std::int64_t change) {
    server_.Statics.Coin += change;
    server_.Rooms.SetPlayerProperties({{player_key::kCoin, static_cast<float>(server_.Statics.Coin)}});
}

void Charges::SendPenaltyCustom(std::int64_t amount, const QString& reason) {
    RemoveCoin(CoinsOf(amount, reason), 0);
    isPenaltyPointControl = true;
}

void Charges::ChargeRandomEntry() {
    server_.StartRoutine(TakeRandomEntry(CoinsOf(-kRandomRoomFee, kEntryReason)));
}

// Once the phone has taken the fee, the user record takes it too, even from a player who has left meanwhile.
Routine Charges::TakeRandomEntry(MatchCoins coins) {
    co_await PenaltyBegin(kRandomLocalWait, -kRandomRoomFee);
    RemoveCoin(coins, kRandomStoredWait - kRandomLocalWait);
}

void Charges::ChargeCustomEntry() {
    if (std::exchange(IsRemovedBegin, true)) return server_.Report("ikikere basladi", "ismultiplestart");
    const int fee = GetMyEntryScore(server_.Table->MaxRoomAward);
    RemoveCoin(CoinsOf(-fee, kEntryReason), 0);
    server_.StartRoutine(TakeCustomEntry(-fee));
}

// The user record has the fee at once, so the phone takes it even from a player who leaves within the wait.
Routine Charges::TakeCustomEntry(int amount) {
    owed_ += amount;
    co_await PenaltyBegin(kCustomLocalWait, amount);
    owed_ -= amount;
}

void Charges::SettleOwed() { statics_.Coin += std::exchange(owed_, 0); }

MatchCoins Charges::CoinsOf(std::int64_t amount, const QString& reason) const {
    return {amount, server_.CustomRoomName, server_.Table->CustomMyGameCount, reason};
}

void Charges::RemoveCoin(const MatchCoins& coins, double wait_seconds) {
    server_.GetEngine().FindComponent<MyWebSocket>()->RemoveCoin(coins, wait_seconds);
}

Routine Charges::PenaltyBegin(double wait_seconds, int amount) {
    co_await Seconds(wait_seconds);
    server_.Texts->AnimateCoinDown(static_cast<float>(-amount));
    isPenaltyPointControl = true;
    SetUserCoinDown(amount);
}

bool Charges::IfPenaltyExit() const {
    const bool has_company = server_.Rooms.InRoom() && server_.CurrentRoom().PlayerCount() >= 2;
    if (!server_.Table || !server_.Table->IsUserReady || !has_company || !isPenaltyPointControl) return false;
    const ScoreRows& rows = server_.Context->MyCardMemory.MyScoreTable;
    return rows.front().Value.empty() || GetMyRoomRanking(rows, 0, server_.Kind->Seats()) != 1;
}

bool Charges::GetPenaltyControlMe() {
    const Room& room = server_.CurrentRoom();
    if (server_.Rooms.InRoom() && room.PlayerCount() > room.max_players - 2) return isPenaltyPointControlMe;
    if (std::exchange(server_.Statics.ShowWarningJoin, false)) server_.Statics.UserJoinRoomCount = 0;
    return false;
}

}  // namespace koz
