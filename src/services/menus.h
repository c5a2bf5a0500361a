#pragma once

#include <QString>

// What the services need of the online screens. Components implement these, and the services find them with
// `Engine::FindComponent`. A scene may lack any of them.
namespace koz {

struct CoinChange;

// The online menu, as signing in and out uses it.
class AccountMenu {
public:
    virtual void ShowLoginMenu() = 0;
    virtual void EnableLoginButton() = 0;
    virtual void DisableLoginButton() = 0;
    virtual void ShowChoiceGameType() = 0;
    virtual void HideChoiceGameType() = 0;
    virtual void SetAllButtonGame(bool clickable) = 0;
    virtual void ShowOptionMenu() = 0;
    // The full sign-out.
    virtual void ClosedSession() = 0;
    virtual void ScaleUIFromBannerMode() = 0;
    // The operator's notices. Their texts come from outside.
    virtual void ShowWarningMessage(const QString& message) = 0;
    virtual void ShowBannedMessage(const QString& message, const QString& until) = 0;

protected:
    ~AccountMenu() = default;
};

// One line of the world ranking. Its texts are as other people wrote them.
struct RankingRow {
    QString Name;
    QString Coin;
    QString UserCode;
    QString ID;  // The place.
    QString ProfilePhoto;
};

// The online menu, as coins, rewards and the ranking use it.
class CoinMenu {
public:
    virtual void SetMainCoinText(qint64 balance) = 0;
    // Adds to `MyStatic::Coin` and publishes the new balance.
    virtual void SetUserCoin(qint64 delta) = 0;
    virtual void ShowWinnerCoinPanel(qint64 amount) = 0;
    // A rewarded advert was watched to its end.
    virtual void SendRewardedPoint() = 0;
    // No rewarded advert is ready.
    virtual void ShowRewardedForceUnity() = 0;
    virtual void ResultWorldRanking(const RankingRow& row) = 0;

protected:
    ~CoinMenu() = default;
};

// The listeners for friend requests and invitations. They outlive the scenes.
class SocialListeners {
public:
    // Hears what was sent to the user from `since` on, in the server's milliseconds.
    virtual void AttachListeners(const QString& user_id, qint64 since) = 0;
    virtual void RemoveAllListenerFirebase() = 0;

protected:
    ~SocialListeners() = default;
};

// Offers to send a coin change again. Its button hands `change`, as it is, to `CoinLedger::SetScore`.
class ScoreResendDialog {
public:
    virtual void ShowResendPanel(const CoinChange& change) = 0;

protected:
    ~ScoreResendDialog() = default;
};

// The online table, which shows an award once the web service has confirmed it.
class AwardDisplay {
public:
    virtual void ShowCoin() = 0;

protected:
    ~AwardDisplay() = default;
};

}  // namespace koz
