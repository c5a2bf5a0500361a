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
constexpr double kRandomStoredWait = 45;
constexpr double kRandomLocalWait = 40;
constexpr double kCustomLocalWait = 1;

}  // namespace

void Charges::SetUserCoinDown(std::int64_t change) {
    server_.Statics.Coin += change;
    server_.Rooms.SetPlayerProperties({{player_key::kCoin, static_cast<float>(server_.Statics.Coin)}});
}

void Charges::SendPenaltyCustom(std::int64_t amount, const QString& reason) {
    RemoveCoin(amount, 0, reason);
    isPenaltyPointControl = true;
}

void Charges::ChargeRandomEntry() {
    RemoveCoin(-kRandomRoomFee, kRandomStoredWait, kEntryReason);
    server_.StartRoutine(PenaltyBegin(kRandomLocalWait, -kRandomRoomFee));
}

void Charges::ChargeCustomEntry() {
    if (std::exchange(IsRemovedBegin, true)) return server_.Report("ikikere basladi", "ismultiplestart");
    const int fee = GetMyEntryScore(server_.Table->MaxRoomAward);
    RemoveCoin(-fee, 0, kEntryReason);
    server_.StartRoutine(PenaltyBegin(kCustomLocalWait, -fee));
}

void Charges::RemoveCoin(std::int64_t amount, double wait_seconds, const QString& reason) {
    const MatchCoins coins{amount, server_.CustomRoomName, server_.Table->CustomMyGameCount, reason};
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
