#pragma once

#include "session/room_schema.h"

namespace koz {

class MyServer;

inline const QString kWaitingForOthers = "Diğer Kullanıcılar Bekleniyor";

// From the players' readiness through the countdown to each deal. Every client proposes every one of these
// steps, and the room keeps the first proposal.
class MatchStart {
public:
    explicit MatchStart(MyServer& server) : server_(server) {}

    void ImReady();
    void ImWait() { SetReadiness(Readiness::Waiting); }
    void SetIamInGame() { SetReadiness(Readiness::Playing); }
    void SetReadiness(Readiness state);

    // Proposes the countdown if enough players are ready: in a random room all who are there, in a custom
    // room one for each seat.
    void ControlOnlineStartGame();
    void StartCountDownNewGame();
    // The countdown has begun.
    void StartGameInit();
    void JoinCountdown();
    void CutCountdownIfFull();
    void HideInvitations();

    // Proposes the next deal, with `MyStatic::SideUser` to bid first.
    void ClearRoomStartPropertiesWithStartNewGame(const QString& deal, int deal_count, int sequence);

    // Lets newcomers into a custom room again, once nobody is still playing.
    void CheckAllUsersWaitForOpenRoom();
    // Closes the room to newcomers; the lobby still lists it.
    void MyCloseRoom();
    // Hides and closes the room, or shows and opens it.
    void HardCloseRoom();
    void HardOpenRoom();

    // What this client wrote last, which a lost connection may have kept from the room.
    std::optional<Readiness> Announced;

private:
    MyServer& server_;
};

}  // namespace koz
