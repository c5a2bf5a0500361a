#pragma once

#include <cstdint>
#include <optional>

#include "engine/routine.h"
#include "session/room_kinds.h"

namespace koz {

class GameControllerOnline;

// What a final place, counted from 1, wins at this kind of table.
int AwardFor(RoomKind kind, int place, int max_award);

// Scores a finished hand, and closes a match with its award.
class HandEnd {
public:
    explicit HandEnd(GameControllerOnline& table) : table_(table) {}

    // Scores the hand whose last trick has been taken.
    void End();
    // Holds the step queue until the result is on the screen.
    void WaitNewGame();

    void ShowCoin();
    // Lowers the local balance by a loss and shows it.
    void DownCoin(std::int64_t change);
    // Whether the player can pay for the next match, counting an award that is on its way.
    bool CanPayEntry() const;

private:
    int HasFinishGame() const;
    Routine WaitNGame(int winner);
    void CloseMatch(int winner);
    void SendAward();
    void ShowWinner(int winner);
    void ShowAdvert();
    // Sends a player who cannot pay for the next match back to the lobby.
    void ReturnMenuZeroCoin();

    GameControllerOnline& table_;
    int award_ = 0;
    std::optional<std::int64_t> balance_after_match_;
};

}  // namespace koz
