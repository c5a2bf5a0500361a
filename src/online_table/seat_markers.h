#pragma once

#include <vector>

namespace koz {

class GameControllerOnline;
class MyServer;
class Object;

// The marks and timer bars at the seats. A `position` counts from 0, the local player's, and a `user` is a
// seat counted from 1.
class SeatMarkers {
public:
    SeatMarkers(GameControllerOnline& table, const MyServer& server);

    // Marks who is ready, and answers the seats that nobody holds.
    std::vector<int> AvailableStayInRoom();
    void HideAllSitDownSlot();
    void HideAllReadyList();
    void ShowConnection(int position, bool lost);
    void ShowBlocked(int user, bool blocked);

    // `fill` is the part of the turn that is left.
    void SetPlayerTime(int position, double fill);
    void ClearAllPlayerTime();
    // While the seat's hand lies open, the bar beside that hand times its turns.
    void ShowPartnerTime(int position);
    void ReCreatePartnerTime();

private:
    struct Marks {
        Object* sit_down;
        Object* ready;
        Object* connection;
        Object* time;
        // The local seat has neither.
        Object* partner_time;
        Object* blocked;
    };

    void CreateSitDownSlot(GameControllerOnline& table);

    const GameControllerOnline& table_;
    const MyServer& server_;
    std::vector<Marks> seats_;
};

}  // namespace koz
