/*
 * Drives one modal that shows either a growing bar or a message with buttons. StartBar shows the
 * bar and hides the buttons; Offer does the reverse, and Fail adds the Error tag to it. BarStatus
 * records what the modal is open for and goes back to Idle in HideMenu. The Continue button has no
 * action until BindContinue gives it one, so bind it before showing a message that offers it.
 */
#include "table/my_progress_menu.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "table/product_links.h"

namespace koz {
namespace {

// Shared by StartBar and ClearBar, so that only the width changes as the bar grows.
constexpr double kBarHeight = 9;

}  // namespace

MyProgressMenu::MyProgressMenu(Object& object, MyStatic& statics)
    : Component(object),
      statics_(statics),
      root_(GetEngine().Instantiate("menu/StatusModal.qml").Get("LoginProgress")),
      text_(root_.Get("StatusText")),
      bar_panel_(root_.Get("ProgressBarPanel")),
      bar_(root_.Get("ProgressBar")),
      close_(root_.Get("ClosedButtonProgressBar")),
      continue_(root_.Get("ContinueButtonProgressBar")),
      update_(root_.Get("UpdateButtonProgressBar")),
      invisible_(root_.Get("InvisibleButtonButtonProgressBar")) {
    update_.OnClick(this, [this] { OpenStorePage(GetEngine()); });
    close_.OnClick(this, [this] { HideMenu(); });
    invisible_.OnClick(this, [this] { HideInvisibleMenu(); });
}

void MyProgressMenu::Start() {
    const std::optional<QString> reason = lobby_message::TextOf(statics_.ImportantMessage);
    if (!reason) return;
    ErrorMessage(*reason);
    // Cleared once shown, or the next start of this component would show the same reason again.
    statics_.ImportantMessage = kNoMessage;
}

void MyProgressMenu::HideMenu() {
    root_.Hide();
    BarStatus = BarTag::Idle;
}

void MyProgressMenu::StartBar(double width, double seconds, const std::optional<QString>& message, BarTag tag,
                              BarEnd end) {
    // The invisible button goes too, so ShowInvisibleButton has an effect only when called after
    // StartBar.
    for (Object* button : {&close_, &continue_, &update_, &invisible_}) button->Hide();
    if (message) TextMessage(*message);
    BarStatus = tag;
    bar_panel_.Show();
    root_.Show();

    // The old growth is dropped together with its completion, which could otherwise close the
    // modal in the middle of the new operation.
    bar_.KillTweens();
    // Hide closes the modal but leaves the bar at its width, ClearAndClose also empties it, and
    // Stay leaves both as they are.
    bar_.ResizeTo({width, kBarHeight}, seconds).OnComplete(this, [this, end] {
        if (end == BarEnd::ClearAndClose) ClearBar();
        if (end != BarEnd::Stay) HideMenu();
    });
}

void MyProgressMenu::ClearBar() {
    bar_.KillTweens();
    bar_.SetSize({0, kBarHeight});
}

void MyProgressMenu::Offer(const QString& message, std::initializer_list<Object*> buttons) {
    // Also stops a running bar, whose completion could otherwise hide the message about to be
    // shown.
    ClearBar();
    bar_panel_.Hide();
    // A button that is not in the list is switched off. The invisible one is not touched here, so
    // callers that need it gone hide it themselves.
    for (Object* button : {&close_, &continue_, &update_})
        button->SetActive(std::ranges::count(buttons, button));
    TextMessage(message);
    root_.Show();
}

void MyProgressMenu::Fail(const QString& message, std::initializer_list<Object*> buttons) {
    Offer(message, buttons);
    BarStatus = BarTag::Error;
}

void MyProgressMenu::ErrorMessage(const QString& message) {
    Fail(message, {&close_});
    invisible_.Hide();
}

void MyProgressMenu::ErrorMessageWithUpdateButton(const QString& message) { Fail(message, {&update_}); }

void MyProgressMenu::ErrorMessageWithUpdateInfo(const QString& message) {
    Fail(message, {&continue_, &update_});
}

void MyProgressMenu::ErrorMessageWithContinueAndAgain(const QString& message) {
    Fail(message, {&continue_, &close_});
}

void MyProgressMenu::ErrorMessageWithContinueAndReturnMain(const QString& message,
                                                           const std::function<void()>& offer_login) {
    ErrorMessageWithContinueAndAgain(message);
    offer_login();
}

void MyProgressMenu::ContinueEscapeAddListener(const QString& link, const QString& message) {
    BindContinue("İndirmeye Git", this, [this, link] { GetEngine().OpenUrl(link); });
    Fail(message, {&continue_});
}

void MyProgressMenu::TrySendCoinError(const QString& message, Resend what) {
    BindContinue("Tekrar Gönder", this, [this, what] { SendAgain(what); });
    Offer(message, {&continue_, &close_});
    invisible_.Hide();
}

void MyProgressMenu::ContinueButtonAddListener(const QObject* owner, std::function<void()> retry) {
    BindContinue("Devam Et", owner, std::move(retry));
}

void MyProgressMenu::ContinueButtonAddListenerNew(const QObject* owner, std::function<void()> step) {
    // BindContinue makes the button pressable, and the press takes that away before the step runs.
    // A step that binds Continue again therefore leaves it enabled.
    ContinueButtonAddListener(owner, [this, step = std::move(step)] {
        continue_.SetInteractable(false);  // First, because the step may bind the button anew.
        step();
    });
}

// Nothing of the last binding is left over: not its action, its caption or a spent one-time press.
void MyProgressMenu::BindContinue(const QString& caption, const QObject* owner,
                                  std::function<void()> action) {
    continue_.ClearClicks();
    continue_.OnClick(owner, std::move(action));
    continue_.SetText(caption);
    continue_.SetInteractable(true);
}

void MyProgressMenu::SendAgain(Resend what) {
    if (what == Resend::Nothing) return;
    const Object* camera = Find("Main Camera");
    auto* sender = camera ? camera->GetComponent<CoinResender>() : nullptr;
    // Covers both a scene without the camera and a camera without a resender.
    if (!sender) return ErrorMessage("Hata oluştu bunu yaşadığınız için üzgünüz");
    if (what == Resend::WinnerCoin) return sender->TryAgainCoinSend();
    sender->TryAgainRewardedCoinSend();
}

}  // namespace koz
