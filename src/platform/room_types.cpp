/*
 * Keeps a room's property tables and looks up its members. Apply merges a change into a table and
 * Holds tests a table against an expectation; both walk the keys of their second argument and give
 * null its special meaning. The rest are read-only lookups on a Room and on DisconnectCause.
 */
#include "platform/room_types.h"

#include <algorithm>

namespace koz {

// Keys that the change leaves out keep their values: {a:1, b:2} changed by {a:null, b:3} becomes
// {b:3}. Because null removes and is not inserted, the table stays free of nulls, which Holds
// relies on.
void Apply(Properties& table, const Properties& changes) {
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change->isNull()) {
            table.remove(change.key());
        } else {
            table.insert(change.key(), change.value());
        }
    }
}

// An empty expectation holds for any table. A missing key reads as undefined, which equals no
// expected value, so {a:1} fails on an empty table while {a:null} passes.
bool Holds(const Properties& table, const Properties& expected) {
    return std::ranges::all_of(expected.keys(), [&](const QString& key) {
        return expected[key].isNull() ? !table.contains(key) : table[key] == expected[key];
    });
}

const RoomPlayer* Room::FindPlayer(int number) const {
    const auto player = std::ranges::find(players, number, &RoomPlayer::number);
    return player == players.end() ? nullptr : &*player;
}

const RoomPlayer* Room::FindUser(const QString& user_id) const {
    const auto player = std::ranges::find(players, user_id, &RoomPlayer::user_id);
    return player == players.end() ? nullptr : &*player;
}

// Named by exclusion: an enumerator added later counts as a network cause until it is listed here.
bool IsNetworkCause(DisconnectCause cause) {
    return cause != DisconnectCause::ByClient && cause != DisconnectCause::ServerFull &&
           cause != DisconnectCause::AuthenticationFailed;
}

QString NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ByClient: return "ByClient";
        case DisconnectCause::Unreachable: return "Unreachable";
        case DisconnectCause::ConnectionLost: return "ConnectionLost";
        case DisconnectCause::ClientTimeout: return "ClientTimeout";
        case DisconnectCause::ByServerLogic: return "ByServerLogic";
        case DisconnectCause::ServerFull: return "ServerFull";
        case DisconnectCause::AuthenticationFailed: return "AuthenticationFailed";
    }
    // Reached just for a value outside the enumeration. With no default above, a compiler's switch
    // warning can point out a cause without a name.
    return {};
}

}  // namespace koz
