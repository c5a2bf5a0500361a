#include "sim/coin_audit.h"

#include <algorithm>

#include "services/db_paths.h"

namespace koz::sim {
namespace {

constexpr qint64 kNewAccount = 5000;
constexpr std::array<qint64, 5> kGifts{250, 500, 1000, 2000, 2500};
constexpr qint64 kStake = 1'000'000;
const QString kAward = "GameWinnerSt";
const QString kFee = "RemoveBegin";

bool AreGifts(qint64 coins, int count) {
    if (count <= 0) return coins == 0;
    return std::ranges::any_of(kGifts, [=](qint64 gift) { return AreGifts(coins - gift, count - 1); });
}

}  // namespace

CoinAudit::CoinAudit(Party& party, Referee& referee) : party_(party), referee_(referee) {
    for (int player = 0; player < std::ssize(party.Players()); ++player) {
        const qint64 coins = party.StoredCoins(party[player]);
        if (!AreGifts(coins - kNewAccount, 1)) Fail(player, QString("starts with %1 coins").arg(coins));
        party.SetCoins(party[player], kStake);
    }
}

void CoinAudit::Check() {
    for (int player = 0; player < std::ssize(party_.Players()); ++player) CheckPlayer(player);
}

void CoinAudit::CheckPlayer(int player) {
    qint64 expected = kStake;
    int awards = 0;
    int fees = 0;
    QSet<QString> seen;
    for (const QJsonObject& entry : party_.ScoreLog(party_[player])) {
        const bool is_award = entry["proc"].toString().startsWith(kAward);
        const QString what = QString("%1 at hand %2 of room %3")
                                 .arg(is_award ? kAward : entry["proc"].toString())
                                 .arg(entry["gmc"].toInt())
                                 .arg(entry["room"].toString());
        referee_.Trace(player, "logged " + entry["val"].toString() + " for " + what);
        if (seen.contains(what)) Fail(player, "has twice " + what);
        seen.insert(what);
        expected += entry["val"].toString().toLongLong();
        awards += is_award;
        fees += entry["proc"] == kFee;
    }
    CheckCounts(player, fees, awards);
    const qint64 stored = party_.StoredCoins(party_[player]);
    if (!AreGifts(stored - expected, GiftDays(player) - 1)) {
        Fail(player, QString("has %1 coins where the score log makes it %2").arg(stored).arg(expected));
    }
}

// A match that is left early may be free, but one that is played to its result never is.
void CoinAudit::CheckCounts(int player, int fees, int awards) {
    const auto [starts, results] = referee_.CareerOf(player);
    if (awards != results) Fail(player, QString("has %1 awards for %2 matches").arg(awards).arg(results));
    if (fees < results || fees > starts) {
        Fail(player,
             QString("has %1 fees for %2 matches begun and %3 finished").arg(fees).arg(starts).arg(results));
    }
}

int CoinAudit::GiftDays(int player) {
    const QString& user_id = party_[player].Phone.Statics().ServerUserId;
    const QJsonObject days = party_.GetWorld().Server().Read(db::kLoginRewards).toObject();
    return static_cast<int>(std::count_if(
        days.begin(), days.end(), [&](const QJsonValue& day) { return day.toObject().contains(user_id); }));
}

}  // namespace koz::sim
