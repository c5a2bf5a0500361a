#pragma once

#include "engine/component.h"
#include "services/coin_ledger.h"
#include "table/my_progress_menu.h"

namespace koz {

// The coin requests from the time when the web service kept the balances, and their resend buttons. Coins now
// go through `CoinLedger`. It sits on "Main Camera" of the online scenes.
class WebCoinRequests : public Component, public CoinResender {
public:
    static constexpr auto kRewardCheck = "CheckWithAddCoin";
    static constexpr auto kCoolDownCheck = "CheckCoinTime";

    WebCoinRequests(Object& object, MyFireBaseAction& gateway) : Component(object), gateway_(gateway) {}

    // Makes the check that `coins.Proccess` names.
    void AddAdsCoin(const QString& user_id, const MatchCoins& coins);
    void TryAgainCoinSend() override;
    void TryAgainRewardedCoinSend() override;

private:
    Routine CheckWithAdd(QString request, QString user_id);
    Routine CheckCoinTime(QString request);
    Routine RemoveCoinIEWithReturn(QString request, double wait_seconds);
    Task<QString> Get(const char* page, const QString& request) const;
    void OfferResend(const char* message, Resend what) const;

    MyFireBaseAction& gateway_;
    QString last_request_;  // Encoded; empty once it has been confirmed.
    QString last_user_id_;
};

}  // namespace koz
