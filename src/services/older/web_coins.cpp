/*
 * Asks the web service to confirm advert rewards, the advert cool-down and won coins, and shows
 * the result. `AddAdsCoin` chooses the request by its process, and a coroutine waits for the
 * answer. `last_request_` and `last_user_id_` keep what the resend buttons need; a confirmed
 * answer clears the request, so the same coins are not sent again. Both kinds of resend share
 * `last_request_`, so the latest one stored is the one sent.
 */
#include "services/older/web_coins.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/adverts/cool_down.h"
#include "services/gateway.h"
#include "services/sign_in/login_screen.h"
#include "services/texts.h"
#include "services/web/web_request.h"

namespace koz {
namespace {

constexpr auto kTimerPage = "/cron/checkcointimer";
constexpr auto kNothingStored = "Puan Bilgisi Bulunamadı";
constexpr auto kRewardFailed = "Ödül yüklenemedi. Daha sonra tekrar deneyiniz";
constexpr Progress kCountingReward{MyProgressMenu::kFullBar, 4, "Ödül Hesaplanıyor", BarTag::Idle};

}  // namespace

void WebCoinRequests::AddAdsCoin(const QString& user_id, const MatchCoins& coins) {
    const MySendObject record{
        .UserId = user_id,
        .Proccess = coins.Proccess,
        .Value = QString::number(coins.Value),
        .RoomName = coins.RoomName,
        .GameCount = QString::number(coins.GameCount),
        .Key = Md5Sum(user_id + coins.RoomName + coins.Proccess + SigningCode(gateway_))};
    // A reward is stored before it is sent, so that a failure can offer it again. A cool-down
    // check is not stored, as it is never offered for resending. Other processes send nothing.
    if (coins.Proccess == kRewardCheck) {
        last_request_ = record.Encode();
        last_user_id_ = user_id;
        StartRoutine(CheckWithAdd(last_request_, user_id));
    } else if (coins.Proccess == kCoolDownCheck) {
        StartRoutine(CheckCoinTime(record.Encode()));
    }
}

// Both parameters are copies: `TryAgainRewardedCoinSend` passes the stored members, which are
// cleared below while the coroutine still runs.
Routine WebCoinRequests::CheckWithAdd(QString request, QString user_id) {
    const Result<QString> answer = co_await Get(kTimerPage, request);
    if (!answer.Ok()) {
        // With more than the low balance the player is only offered a resend. At or below it a
        // provisional reward is shown instead. The status text spells out 2000, so it must change
        // together with `kLowBalanceReward`.
        if (gateway_.Statics().Coin > CoinLedger::kLowBalance)
            co_return OfferResend(kRewardFailed, Resend::RewardedAdsCoin);
        gateway_.ShowStatus("Ödül yüklenemedi. Geçici Ödül 2000 Puan!");
        co_return gateway_.Coins.ShowChange(CoinLedger::kLowBalanceReward);
    }
    const std::optional<QJsonObject> reply = ParseReply(answer.value);
    if (!reply) co_return;

    gateway_.CloseModal();
    const QString key =
        Md5Sum(user_id + SigningCode(gateway_) + GetEngine().GetConfig().Text("web/reply_tag"));
    // The reply's key is built differently from the request's: user id, signing code and reply
    // tag. Both the key and a true result are needed before coins are shown.
    if (reply->value("Key").toString() == key && reply->value("Result").toBool()) {
        last_request_.clear();
        last_user_id_.clear();
        // The amount is a JSON text: "250" gives 250, and anything that isn't a number gives 0.
        gateway_.Coins.ShowChange(reply->value("Value").toString().toInt());
    } else if (user_id == "-1" || user_id == "0") {
        gateway_.ShowStatus("Kullanıcı bilgisi bulunamadı. Tekrar Giriş Yapın!");
    } else {
        OfferResend(kRewardFailed, Resend::RewardedAdsCoin);
    }
}

Routine WebCoinRequests::CheckCoinTime(QString request) {
    const Result<QString> answer = co_await Get(kTimerPage, request);
    const std::optional<QJsonObject> reply = ParseReply(answer.value);
    auto* timer = GetComponent<CheckAdsTimer>();
    if (!reply || !timer) co_return;
    // The next waiting time is kept whatever the result. A true result enables the advert now;
    // otherwise the timer waits the minutes in "Value", so "5" waits five.
    gateway_.CoolDown.NextMin = reply->value("Value2").toString().toInt();
    if (reply->value("Result").toBool()) co_return timer->EnableScr();
    timer->WaitMinutes(reply->value("Value").toString().toInt());
}

Routine WebCoinRequests::RemoveCoinIEWithReturn(QString request, double wait_seconds) {
    co_await Seconds(wait_seconds);
    // Stored only after the wait, just before sending, so a resend repeats exactly this request.
    last_request_ = request;
    gateway_.is_sending_rewards = true;
    const Result<QString> answer = co_await Get("/cron/coin", request);
    // Success is this one word, with surrounding white space ignored. On anything else
    // `is_sending_rewards` stays set and the request stays stored while the resend is offered.
    if (answer.value.trimmed() != "successfully")
        co_return OfferResend("Puan Gönderilemedi. Tekrar Deneyiniz.", Resend::WinnerCoin);

    gateway_.is_sending_rewards = false;
    gateway_.CloseModal();
    last_request_.clear();
    if (auto* table = GetEngine().FindComponent<AwardDisplay>()) table->ShowCoin();
}

void WebCoinRequests::TryAgainCoinSend() {
    if (last_request_.isEmpty()) return gateway_.ShowStatus(kNothingStored);
    ShowAwardProgress(gateway_);
    StartRoutine(RemoveCoinIEWithReturn(last_request_, 1));
}

void WebCoinRequests::TryAgainRewardedCoinSend() {
    // The user id is needed too, because the expected key of the reply is computed from it.
    if (last_request_.isEmpty() || last_user_id_.isEmpty()) return gateway_.ShowStatus(kNothingStored);
    gateway_.CloseModal();
    ShowProgress(gateway_, kCountingReward);
    StartRoutine(CheckWithAdd(last_request_, last_user_id_));
}

Task<QString> WebCoinRequests::Get(const char* page, const QString& request) const {
    // The request goes into the query as it is, so it must be encoded already, as
    // `MySendObject::Encode` is used for above.
    return gateway_.GetPlatform().Http.GetText(WebAddress(gateway_, page) + "?content=" + request);
}

void WebCoinRequests::OfferResend(const char* message, Resend what) const {
    // Without a modal no offer appears, but the stored request is kept.
    if (MyProgressMenu* modal = gateway_.Modal()) modal->TrySendCoinError(message, what);
}

}  // namespace koz
