#pragma once

#include <optional>

#include "engine/component.h"
#include "table/lobby_message.h"

namespace koz {

struct MyStatic;

// What the modal is open for. `Idle` is also a bar that belongs to no operation.
enum class BarTag { Idle, Error, Login, Merge, JoinRoom, SearchRoom, CreateRoom, LeftRoom, AddRewarded };

constexpr bool IsRoomOperation(BarTag tag) {
    return tag == BarTag::JoinRoom || tag == BarTag::SearchRoom || tag == BarTag::CreateRoom ||
           tag == BarTag::LeftRoom;
}

// What happens once the bar is full.
enum class BarEnd { Stay, Hide, ClearAndClose };

// What "Tekrar Gönder" sends again.
enum class Resend { Nothing, WinnerCoin, RewardedAdsCoin };

// A component of "Main Camera" that can repeat a failed coin send.
class CoinResender {
public:
    virtual ~CoinResender() = default;
    virtual void TryAgainCoinSend() = 0;
    virtual void TryAgainRewardedCoinSend() = 0;
};

// The one modal of the online flows: a message with a growing bar, or with buttons after a failure. It brings
// its own QML, in front of the scene's, and on starting shows why the player was sent back to the lobby.
// Messages are mark-up.
class MyProgressMenu : public Component {
public:
    static constexpr double kFullBar = 200;

    MyProgressMenu(Object& object, MyStatic& statics);

    BarTag BarStatus = BarTag::Idle;

    bool IsActive() const { return root_.IsActive(); }
    void HideMenu();
    void HideInvisibleMenu() { root_.Hide(); }         // Keeps the tag.
    void ShowInvisibleButton() { invisible_.Show(); }  // Then a tap anywhere closes the modal.
    void TextMessage(const QString& message) { text_.SetText(message); }

    // The bar grows from where it stands. Without a message the last one stays.
    void StartBar(double width, double seconds, const std::optional<QString>& message, BarTag tag,
                  BarEnd end = BarEnd::Stay);
    void ClearBar();
    // The same from an empty bar.
    void RestartBar(double width, double seconds, const QString& message, BarTag tag = BarTag::Idle,
                    BarEnd end = BarEnd::Stay) {
        ClearBar();
        StartBar(width, seconds, message, tag, end);
    }

    // ---- Failures, by the buttons that they offer ----

    void ErrorMessage(const QString& message);                  // Close.
    void ErrorMessageWithUpdateButton(const QString& message);  // Update.
    void ErrorMessageWithUpdateInfo(const QString& message);    // Continue and Update.
    void ErrorMessageWithContinue(const QString& message) { ErrorMessageWithUpdateInfo(message); }
    void ErrorMessageWithContinueAndAgain(const QString& message);  // Continue and Close.
    // The same; then `offer_login` has the lobby show its login buttons and make them clickable.
    void ErrorMessageWithContinueAndReturnMain(const QString& message,
                                               const std::function<void()>& offer_login);
    void ContinueEscapeAddListener(const QString& link, const QString& message);  // "İndirmeye Git".
    void TrySendCoinError(const QString& message, Resend what);  // "Tekrar Gönder" and Close; keeps the tag.

    // ---- What Continue does from now on, for as long as `owner` lives. They show nothing. ----

    void ContinueButtonAddListener(const QObject* owner, std::function<void()> retry);
    // For one press only.
    void ContinueButtonAddListenerNew(const QObject* owner, std::function<void()> step);

protected:
    void Start() override;

private:
    void Offer(const QString& message, std::initializer_list<Object*> buttons);
    void Fail(const QString& message, std::initializer_list<Object*> buttons);
    void BindContinue(const QString& caption, const QObject* owner, std::function<void()> action);
    void SendAgain(Resend what);

    MyStatic& statics_;
    Object& root_;
    Object& text_;
    Object& bar_panel_;
    Object& bar_;
    Object& close_;
    Object& continue_;
    Object& update_;
    Object& invisible_;
};

}  // namespace koz
