#pragma once

#include "engine/component.h"
#include "services/coin_ledger.h"

namespace koz {

class MyFireBaseAction;
struct RankingRow;

// The stored setting that gathers the connection log until it is uploaded.
constexpr auto kStoredLogs = "MyLogs";

// An online scene's errands: it passes a match's coins on, uploads the connection log and fetches the world
// ranking. It sits on "Main Camera" of the lobby and of every online table.
class MyWebSocket : public Component {
public:
    MyWebSocket(Object& object, MyFireBaseAction& gateway) : Component(object), gateway_(gateway) {}

    // Empties `kStoredLogs` once the web service has taken the log.
    void SendLogs(const QString& user_id, const QString& log, const QString& room_name);
    // Hands the rows to the `CoinMenu` and closes the modal. `user_id` is "0" when nobody is signed in. A
    // reading still under way is given up: its rows would join the new one's.
    void GetWorldRanking(const QString& user_id);

    // Changes the signed-in player's stored balance, but not the local one, after the wait. The change
    // outlasts the scene.
    void RemoveCoin(const MatchCoins& coins, double wait_seconds = 0);
    // The same behind the modal. With `show_coin`, the confirmation closes that, adds to the local balance
    // and shows the amount.
    void RemoveCoinWithReturnDirect(const MatchCoins& coins, bool show_coin);
    void RemoveCoinWithReturn(const MatchCoins& coins, double wait_seconds, bool show_coin);

private:
    Routine Upload(QString address);
    void RemoveCoinFirebase(const MatchCoins& coins, double wait_seconds, bool show_coin);
    Routine WorldRankingCreNew(QString user_id);
    Routine AddOwnRow(QString user_id);
    void AddRow(const RankingRow& row) const;

    MyFireBaseAction& gateway_;
    RoutineHandle ranking_;
};

}  // namespace koz
