/*
 * Sets up the session component of an online scene and ties its duties to the room client and the
 * scene's other components. The constructor picks the listener when a table is given; Awake then
 * finds the neighbours and lets the duties subscribe. The lobby wires up only the matching, while
 * a table also starts the step queue that Update drives.
 */
#include "session/my_server.h"

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "services/web/web_socket.h"
#include "table/game_context.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr double kDisconnectTimeout = 11;
constexpr int kLongestLog = 1000;

}  // namespace

MyServer::MyServer(Object& object, MyFireBaseAction& gateway, std::optional<RoomKind> table)
    : Component(object), Gateway(gateway), Statics(gateway.Statics()), Rooms(gateway.Rooms()), Kind(table) {
    if (Kind) SetListeners(Kind->custom);
}

void MyServer::Awake() {
    const Engine& engine = GetEngine();
    Modal = engine.FindComponent<MyProgressMenu>();
    Menu = engine.FindComponent<SessionMenu>();
    Rooms.SetDisconnectTimeout(kDisconnectTimeout);
    // The lobby stops here: the table pointers stay null and the queue is not started.
    if (!Kind) {
        Enabled = false;
        Matching.Listen();
        return;
    }
    Context = engine.FindComponent<GameContext>();
    Table = engine.FindComponent<MatchTable>();
    Clock = engine.FindComponent<TurnClock>();
    Panels = engine.FindComponent<TablePanels>();
    Texts = engine.FindComponent<SeatTexts>();
    Seats.Listen();
    Kick.Listen();
    Chat.Listen();
    Rejoin.Listen();
    Queue.StartQueue();
}

void MyServer::Update() { Queue.Update(); }

// The limit is checked before the new entry goes in: a log of 1000 characters is kept and may grow
// past it, one of 1001 is dropped first. An empty message adds no entry.
void MyServer::MyLogSend(const QString& message) {
    StoredSettings& settings = GetEngine().Settings();
    QString log = settings.GetString(kStoredLogs);
    const QString stored = log;
    if (log.size() > kLongestLog) log.clear();
    if (!message.isEmpty()) {
        // The transport resends by itself, so the count of resent commands is always 0.
        log += QString(",%1=>NetworkReachability.%2;Command=0MTU=>%3")
                   .arg(message, Gateway.GetPlatform().Http.IsReachable() ? "Reachable" : "NotReachable",
                        QString::number(Statics.MTU));
    }
    if (log != stored) settings.SetString(kStoredLogs, log);
    // The whole log goes out on each call. Without a table or a web socket it just stays in the
    // settings.
    auto* web = GetEngine().FindComponent<MyWebSocket>();
    if (Kind && web && !log.isEmpty()) web->SendLogs(Statics.ServerUserId, log, CustomRoomName);
}

void MyServer::Report(const QString& text, const QString& kind) {
    if (Gateway.Auth().CurrentUser()) Gateway.Errors.SetErrorMessagesCustom(text, kind);
}

void MyServer::ShowLoginState(const QString& message) {
    Menu->HideChoiceGameType();
    Menu->ShowLoginMenu();
    Menu->EnableLoginButton();
    Menu->EnableAllButton();
    Modal->ErrorMessage(message);
}

}  // namespace koz
