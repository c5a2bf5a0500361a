#pragma once

#include "engine/component.h"
#include "platform/room_client.h"
#include "session/charges.h"
#include "session/kicks.h"
#include "session/leaving.h"
#include "session/listener_kinds.h"
#include "session/match_start.h"
#include "session/matching.h"
#include "session/rejoin.h"
#include "session/room_chat.h"
#include "session/seating.h"
#include "session/session_menu.h"
#include "session/step_queue.h"
#include "session/table_links.h"

namespace koz {

class GameContext;
class MyFireBaseAction;
class MyProgressMenu;

// The session of an online scene, on its object "Server": the duties that keep a player in step with a room.
class MyServer : public Component {
public:
    // `table` is the scene's table; the lobby has none.
    MyServer(Object& object, MyFireBaseAction& gateway, std::optional<RoomKind> table);

    // In the lobby, chooses who answers for the next room. A table scene has its listener from the start.
    void SetListeners(bool custom) { Listener = ListenerFor(custom, Statics); }
    bool IsCustom() const { return Listener && Listener->custom; }

    const Room& CurrentRoom() const { return Rooms.CurrentRoom(); }
    const RoomPlayer& Me() const { return Rooms.LocalPlayer(); }
    // At a table: `kNoSeat` unless the player holds one of its seats.
    int SeatOf(const RoomPlayer& player) const { return koz::SeatOf(player, Kind->Seats()); }

    // Adds a line to the stored diagnostic log, and uploads whatever that holds.
    void MyLogSend(const QString& message = {});
    // An error report, if somebody is signed in.
    void Report(const QString& text, const QString& kind);
    // Takes the lobby back to its login buttons and says why.
    void ShowLoginState(const QString& message);

    MyFireBaseAction& Gateway;
    MyStatic& Statics;
    RoomClient& Rooms;
    const std::optional<RoomKind> Kind;
    std::optional<ListenerKind> Listener;
    QString CustomRoomName;
    int ComplateStaticSenkron = kNoSequence;  // The number of the last step taken in.

    StepQueue Queue{*this};
    RoomMatching Matching{*this};
    Seating Seats{*this};
    MatchStart Match{*this};
    Charges Coins{*this};
    Kicks Kick{*this};
    Leaving Exit{*this};
    RoomChat Chat{*this};
    Rejoining Rejoin{*this};

    // The neighbours, known from `Awake` on.
    MyProgressMenu* Modal = nullptr;
    SessionMenu* Menu = nullptr;
    // Null in the lobby.
    GameContext* Context = nullptr;
    MatchTable* Table = nullptr;
    TurnClock* Clock = nullptr;
    TablePanels* Panels = nullptr;
    SeatTexts* Texts = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace koz
