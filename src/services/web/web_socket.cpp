#include "services/web/web_socket.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "services/texts.h"
#include "services/web/web_request.h"

namespace koz {
namespace {

RankingRow RowOf(const Snapshot& data, const QString& place) {
    const auto text = [&data](const char* key) { return data.Child(key).Text(); };
    return {text(user_key::kName), text(user_key::kCoin), text(user_key::kUserId), place,
            text(user_key::kPicture)};
}

}  // namespace

void MyWebSocket::SendLogs(const QString& user_id, const QString& log, const QString& room_name) {
    constexpr int kDraws = 3, kDrawEnd = 9999;
    MySendObject record{.UserId = user_id, .Proccess = "Logs", .Value = log, .RoomName = room_name};
    for (int draw = 0; draw < kDraws; ++draw)
        record.KeyTwo += QString::number(GetEngine().Random().bounded(1, kDrawEnd));
    const QString code = SigningCode(gateway_);
    record.Key = Md5Sum(user_id + code + record.Proccess);
    record.GameCount = Md5Sum(user_id + record.KeyTwo + GetEngine().GetConfig().Text("web/log_tag") + code);
    StartRoutine(Upload(WebAddress(gateway_, "/cron/logs?content=") + record.Encode() +
                        "&type=" + MyFireBaseAction::MyDeviceType));
}

Routine MyWebSocket::Upload(QString address) {
    co_await NextFrame();
    const Result<QJsonObject> reply = co_await gateway_.GetPlatform().Http.GetJson(address);
    if (reply.value.value("Result").toBool()) GetEngine().Settings().SetString(kStoredLogs, "");
}

void MyWebSocket::RemoveCoin(const MatchCoins& coins, double wait_seconds) {
    RemoveCoinFirebase(coins, wait_seconds, false);
}

void MyWebSocket::RemoveCoinWithReturnDirect(const MatchCoins& coins, bool show_coin) {
    ShowAwardProgress(gateway_);
    gateway_.Coins.RemoveCoin(coins, show_coin);
}

void MyWebSocket::RemoveCoinWithReturn(const MatchCoins& coins, double wait_seconds, bool show_coin) {
    ShowAwardProgress(gateway_);
    RemoveCoinFirebase(coins, wait_seconds, show_coin);
}

void MyWebSocket::RemoveCoinFirebase(const MatchCoins& coins, double wait_seconds, bool show_coin) {
    const auto change = [&gateway = gateway_, coins, show_coin, holder = gateway_.Coins.HolderNow()] {
        gateway.Coins.RemoveCoin(coins, show_coin, holder);
    };
    // On the gateway, since a penalty for leaving must outlast the table, which may be gone by the next
    // frame.
    if (wait_seconds <= 0) return GetEngine().Post(&gateway_, change);
    gateway_.Invoke(wait_seconds, change);
}

void MyWebSocket::GetWorldRanking(const QString& user_id) {
    ranking_.Stop();
    ranking_ = StartRoutine(WorldRankingCreNew(user_id));
}

Routine MyWebSocket::WorldRankingCreNew(QString user_id) {
    const Task<Snapshot> read = gateway_.Db().Reference(db::kWorldTop).GetValue();
    const Result<Snapshot> top = co_await read;
    if (!top.Ok()) co_return gateway_.ShowStatus("Skorlar Yülenemedi! Daha sonra tekrar deneyiniz.");

    bool listed = false;
    for (const Snapshot& place : top.value.Children()) {
        const std::vector<Snapshot> entries = place.Children();
        if (entries.empty()) continue;
        const RankingRow row = RowOf(entries.front(), place.Key());
        listed |= row.UserCode == user_id;
        AddRow(row);
    }
    gateway_.CloseModal();
    if (!listed && !gateway_.myisguest && gateway_.Rooms().IsConnected() && user_id != "0")
        co_await AddOwnRow(user_id);
}

Routine MyWebSocket::AddOwnRow(QString user_id) {
    const Task<Snapshot> read = gateway_.Db().Reference(db::kWorldRanking).Child(user_id).GetValue();
    const Result<Snapshot> own = co_await read;
    if (!own.Ok()) co_return;
    if (own.value.Exists()) co_return AddRow(RowOf(own.value, own.value.Child(user_key::kRank).Text()));

    const RoomPlayer& player = gateway_.Rooms().LocalPlayer();
    AddRow({player.nickname, QString::number(gateway_.Statics().Coin), user_id, "Güncellenecek",
            player.properties.value(player_key::kPicture).toString()});
}

void MyWebSocket::AddRow(const RankingRow& row) const {
    if (auto* menu = GetEngine().FindComponent<CoinMenu>()) menu->ResultWorldRanking(row);
}

}  // namespace koz
