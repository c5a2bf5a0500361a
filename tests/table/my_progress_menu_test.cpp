/*
 * Tests the status window that shows progress bars, errors and the reason for a return to the
 * lobby. The fixture defines a small "Lobby" scene with a camera and the menu, and Open loads it
 * afresh, which replaces the menu while the shared MyStatic survives. Tests then start bars or
 * failures on the menu, let time pass through the driver, and read which buttons, text and tag
 * remain.
 */
#include "table/my_progress_menu.h"

#include "core/my_static.h"
#include "driver/driver.h"
#include "support/expect.h"
#include "table/lobby_message.h"

namespace koz {
namespace {

constexpr auto kClose = "ClosedButtonProgressBar";
constexpr auto kContinue = "ContinueButtonProgressBar";
constexpr auto kUpdate = "UpdateButtonProgressBar";

// Being a component as well as a CoinResender, it can sit on the camera, where the menu looks for
// something to resend coins with.
struct CountingResender : Component, CoinResender {
    using Component::Component;
    void TryAgainCoinSend() override { sent << "winner"; }
    void TryAgainRewardedCoinSend() override { sent << "rewarded"; }
    QStringList sent;
};

class StatusModal : public testing::Test {
protected:
    StatusModal() {
        engine.DefineScene("Lobby", [this] {
            engine.Create("Main Camera");
            // Each load creates a new menu, so the pointer is renewed here. A copy of it taken
            // before Open must not be used afterwards.
            modal = &engine.Create("Server").Add<MyProgressMenu>(statics);
        });
        engine.UrlOpened.Listen(&owner, [this](const QUrl& url) { opened << url.toString(); });
        Open();
    }

    void Open() {
        engine.LoadScene("Lobby");
        engine.Step(0);
    }
    // The result keeps the order close, continue, update, and expected lists have to follow it.
    QStringList ShownButtons() const {
        QStringList buttons{kClose, kContinue, kUpdate};
        buttons.removeIf([this](const QString& name) { return !driver.Shown(name); });
        return buttons;
    }
    double BarWidth() { return engine.Get("ProgressBar").Size().width(); }

    // The menu reads and clears a message in here, so the statics are declared before the engine
    // and thus outlive it.
    MyStatic statics;
    Engine engine;
    Driver driver{engine};
    QObject owner;
    QStringList opened;
    MyProgressMenu* modal = nullptr;
};

TEST_F(StatusModal, ShowsTheReasonForAReturnOnce) {
    statics.ImportantMessage = lobby_message::RemovedByOwner;
    Open();
    EXPECT_EQ(driver.Text("StatusText"), "Odadan Çıkarıldınız!");
    ASSERT_OK(driver.Tap(kClose));
    EXPECT_FALSE(modal->IsActive());
    Open();
    EXPECT_FALSE(modal->IsActive());

    // A code for which the menu does not open is left in place instead of being cleared.
    statics.ImportantMessage = 12;
    Open();
    EXPECT_FALSE(modal->IsActive());
    EXPECT_EQ(statics.ImportantMessage, 12);
}

// The simulator reads each reason for a return back from the text that the player saw.
TEST(LobbyMessage, EachReasonIsFoundAgainByItsExactText) {
    for (int code = 0; code <= lobby_message::TooFewCoins; ++code) {
        const std::optional<QString> text = lobby_message::TextOf(code);
        // Not every number in the range has a text.
        if (!text) continue;
        // This also fails if two codes share one text, since the text could then lead back to only
        // one of them.
        EXPECT_EQ(lobby_message::CodeOf(*text), code) << text->toStdString();
        EXPECT_EQ(lobby_message::CodeOf(text->trimmed() + "!"), std::nullopt) << text->toStdString();
    }
    EXPECT_EQ(lobby_message::CodeOf(""), std::nullopt);
}

TEST_F(StatusModal, TheBarGrowsFromWhereItStandsAndThenDoesWhatWasAsked) {
    // No end action is given, so the window's tag is still SearchRoom a second after the bar has
    // filled.
    modal->StartBar(100, 1, "Oda Aranıyor", BarTag::SearchRoom);
    driver.Wait(2);
    EXPECT_EQ(modal->BarStatus, BarTag::SearchRoom);

    // The bar goes on from 100, so after 0.1 seconds it is already wider than that. Passing no
    // text keeps the previous one. Hide closes the window after 3 seconds and resets the tag, but
    // leaves the width at 200.
    modal->StartBar(200, 3, std::nullopt, BarTag::JoinRoom, BarEnd::Hide);
    driver.Wait(0.1);
    EXPECT_GT(BarWidth(), 100);
    EXPECT_EQ(driver.Text("StatusText"), "Oda Aranıyor");
    driver.Wait(2.9);
    EXPECT_FALSE(modal->IsActive());
    EXPECT_EQ(modal->BarStatus, BarTag::Idle);
    EXPECT_EQ(BarWidth(), 200);

    // Unlike Hide, this end also empties the bar.
    modal->StartBar(200, 1, "", BarTag::Login, BarEnd::ClearAndClose);
    driver.Wait(1);
    EXPECT_FALSE(modal->IsActive());
    EXPECT_EQ(BarWidth(), 0);
}

TEST_F(StatusModal, AFailureStopsTheBarAndOffersItsButtons) {
    bool login_offered = false;
    const auto offer_login = [&] { login_offered = true; };
    const struct {
        std::function<void()> fail;
        QStringList buttons;
        BarTag tag = BarTag::Error;
    } cases[] = {
        {[&] { modal->ErrorMessage("x"); }, {kClose}},
        {[&] { modal->ErrorMessageWithUpdateButton("x"); }, {kUpdate}},
        {[&] { modal->ErrorMessageWithUpdateInfo("x"); }, {kContinue, kUpdate}},
        {[&] { modal->ErrorMessageWithContinueAndReturnMain("x", offer_login); }, {kClose, kContinue}},
        {[&] { modal->ContinueEscapeAddListener("https://koz.example", "x"); }, {kContinue}},
        {[&] { modal->TrySendCoinError("x", Resend::Nothing); }, {kClose, kContinue}, BarTag::Login},
    };
    for (const auto& each : cases) {
        modal->StartBar(200, 1, "...", BarTag::Login, BarEnd::Hide);
        // Starting a bar has to remove the buttons left by the previous case.
        EXPECT_EQ(ShownButtons(), QStringList());
        each.fail();
        // This is longer than the bar's one second, so a bar that had not been stopped would reach
        // its end and hide the window.
        driver.Wait(2);
        EXPECT_EQ(ShownButtons(), each.buttons);
        // A failed coin transfer keeps the tag of the running bar, while the other failures set
        // Error.
        EXPECT_EQ(modal->BarStatus, each.tag);
        EXPECT_FALSE(driver.Shown("ProgressBarPanel"));
    }
    // No button was tapped, so the callback runs as part of reporting the failure.
    EXPECT_TRUE(login_offered);
}

TEST_F(StatusModal, AOneTimeContinueDoesNotSpoilTheNextBinding) {
    int steps = 0;
    modal->ContinueButtonAddListenerNew(&owner, [&] { ++steps; });
    modal->ErrorMessageWithUpdateInfo("x");
    ASSERT_OK(driver.Tap(kContinue));
    // The one-time action is used up, and the button can no longer be tapped.
    EXPECT_FALSE(driver.Tap(kContinue));
    ASSERT_OK(driver.Tap(kUpdate));

    modal->ContinueEscapeAddListener("https://koz.example/new", "x");
    EXPECT_EQ(driver.Text(kContinue), "İndirmeye Git");
    ASSERT_OK(driver.Tap(kContinue));
    // The second Continue opened the new link without running the old action again.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(opened,
              QStringList({engine.GetConfig().Text("links/android_store"), "https://koz.example/new"}));
}

TEST_F(StatusModal, ResendsThroughTheCameraOrApologises) {
    auto& sender = engine.Get("Main Camera").Add<CountingResender>();
    // Nothing stands between the two real requests, so a resend left over from the first would
    // show up as an extra "rewarded".
    for (const Resend what : {Resend::RewardedAdsCoin, Resend::Nothing, Resend::WinnerCoin}) {
        modal->TrySendCoinError("x", what);
        ASSERT_OK(driver.Tap(kContinue));
    }
    EXPECT_EQ(sender.sent, QStringList({"rewarded", "winner"}));

    // The last request is still bound to the button, but the camera has no resender any more, so
    // the menu can only apologise.
    sender.Destroy();
    ASSERT_OK(driver.Tap(kContinue));
    EXPECT_EQ(driver.Text("StatusText"), "Hata oluştu bunu yaşadığınız için üzgünüz");
}

TEST_F(StatusModal, TheSeeThroughButtonClosesItButKeepsTheTag) {
    modal->StartBar(200, 9, "x", BarTag::AddRewarded);
    // The same tap is made twice: it does nothing until the see-through button is shown, and then
    // it closes the window.
    driver.TapAt({20, 20});
    EXPECT_TRUE(modal->IsActive());

    modal->ShowInvisibleButton();
    driver.TapAt({20, 20});
    EXPECT_FALSE(modal->IsActive());
    // The tag stays as it was, whereas a bar that ends with Hide resets it to Idle.
    EXPECT_EQ(modal->BarStatus, BarTag::AddRewarded);
}

}  // namespace
}  // namespace koz
