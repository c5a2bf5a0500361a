#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace koz {

class MainMenuOnline;
class Object;

// What leaving a running match costs.
struct LeavePenalty {
    std::int64_t amount = 0;  // Negative.
    bool recorded = false;    // It is charged to the user record, not only to the local balance.

    // `high_bid` is the player's recent high bid or 0; `hopping` that they keep changing rooms.
    static LeavePenalty For(std::int64_t balance, int high_bid, bool hopping);
};

// The yes/no question before going offline, leaving a room or closing the game, and what follows a yes.
class LeavePrompt {
public:
    explicit LeavePrompt(MainMenuOnline& menu);

    void ChangeOffline(const QString& scene);
    // The leave button's question, with the penalty that leaving would cost. `then` runs once the player has
    // agreed and the table is being left.
    void CustomOnLeftRoom(std::function<void()> then = {});
    void ExitGame();

    // Leaves the room without a question and without a penalty.
    void HardAutoLeaveRoom();

private:
    enum class Action { None, GoOffline, LeftRoom, LeftRoomWithPenalty, Exit };

    void ShowPromtMenu(Action action);
    QString Question() const;
    void YesPromt();
    void NoPromt();

    void GoOffline();
    void LeaveIfConnected();
    void LeaveWithPenalty();
    void Exit();
    void Leave(const QString& status);
    void Agreed();
    int HighBid() const;
    // Whether leaving the table now costs a penalty.
    bool CostsPenalty();
    LeavePenalty Penalty() const;

    MainMenuOnline& menu_;
    Object& prompt_;
    Action pending_ = Action::None;
    QString offline_scene_;
    std::function<void()> then_;  // For the pending leave.
    LeavePenalty named_{};        // As the question names it, however the balance moves until the answer.
};

}  // namespace koz
