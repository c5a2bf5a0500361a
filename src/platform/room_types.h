#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace koz {

// Keys with a bool, number or text each. In a change, null removes the key; in an expectation, null means
// that the key is absent. A stored table never holds null.
using Properties = QJsonObject;

void Apply(Properties& table, const Properties& changes);
bool Holds(const Properties& table, const Properties& expected);

struct RoomPlayer {
    int number = 0;  // From 1 in order of arrival, never reused in a room. 0 outside a room.
    QString user_id{};
    QString nickname{};
    bool inactive = false;  // The connection is lost, and the place is kept for the player time-to-live.
    Properties properties{};
};

// A room as its lobby lists it.
struct RoomInfo {
    QString name{};
    int player_count = 0;  // Inactive players included.
    int max_players = 0;
    bool open = false;
    bool visible = false;
    bool removed = false;     // It was in the previous list and is gone now.
    Properties properties{};  // Only the room's `lobby_keys`.
};

// A member's copy of its room.
struct Room {
    int PlayerCount() const { return static_cast<int>(players.size()); }
    // Null when there is no such member. The pointer lasts until the client's next event.
    const RoomPlayer* FindPlayer(int number) const;
    const RoomPlayer* FindUser(const QString& user_id) const;

    QString name{};
    QString scene{};
    int max_players = 0;
    bool open = false;
    bool visible = false;
    int empty_ttl_ms = 0;
    Properties properties{};
    std::vector<RoomPlayer> players{};  // By number; the local and the inactive players included.
};

struct RoomOptions {
    QString lobby{};
    QString scene{};  // The scene that every member loads on entering, the creator too. Empty for none.
    int max_players = 4;
    bool open = true;       // Newcomers may join.
    bool visible = true;    // Listed, and found by a random join.
    int player_ttl_ms = 0;  // How long an inactive player keeps the place.
    int empty_ttl_ms = 0;   // How long the room outlives its last active player.
    Properties properties{};
    QStringList lobby_keys{};
};

struct RoomLogin {
    QString user_id{};
    QString session_token{};  // Proves `user_id` to the server.
    QString game_version{};   // Only players of one version meet.
};

// Why entering a room failed.
namespace join_code {
constexpr int kAlreadyInRoom = 32746;  // This user holds a place there, active or not.
constexpr int kClosed = 32764;
constexpr int kFull = 32765;
constexpr int kNotFound = 1;
constexpr int kNoMatch = 2;
constexpr int kNameTaken = 3;
constexpr int kNoPlaceKept = 4;
constexpr int kTooManyRooms = 5;
constexpr int kInvalid = 6;
}  // namespace join_code

// The server's answer to an operation that it refused.
struct OperationResponse {
    static constexpr int kSetProperties = 252;
    static constexpr int kRefused = -2;

    int operation = 0;
    int code = 0;
    // For a lost race: "CAS update failed on server: property 'S1' has value='…'", with '' when it is absent.
    QString message{};
};

struct RemoteCall {
    QString name{};
    QJsonArray arguments{};  // As the sender gave them: check their types.
    RoomPlayer sender{};     // Named by the server.
};

enum class DisconnectCause {
    ByClient,
    Unreachable,     // No connection could be made.
    ConnectionLost,  // It broke, or the server ended it without a reason.
    ClientTimeout,   // Nothing was heard from the server for the disconnect time-out.
    ByServerLogic,   // A frame was refused, or the same user took the place over from another connection.
    ServerFull,
    AuthenticationFailed,
};

// Whether the cause is one after which reconnecting may help.
bool IsNetworkCause(DisconnectCause cause);
QString NameOf(DisconnectCause cause);

}  // namespace koz
