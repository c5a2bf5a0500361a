/*
 * Mirrors the state of the advert stage and the test-account chooser in scene objects, and passes
 * clicks and keys back to them. The banner, the full-screen advert and the game's pause are
 * compared with the stage on each `Update`, while the chooser is brought up to date when its
 * `Changed` event fires. A close button only tells the stage or the chooser; the object goes once
 * their state says that nothing is open.
 */
#include "platform/platform_overlay.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "engine/engine.h"
#include "platform/platform.h"

namespace koz {
namespace {

constexpr int kInFrontOfPersistentUi = 1000;

QString ProviderName(const QString& provider) {
    if (provider == provider_id::kFacebook) return "Facebook";
    return provider == provider_id::kGoogle ? "Google" : "Apple";
}

QString RowName(int index) { return "TestAccount" + QString::number(index); }

// Takes the member by reference and clears it before destroying, so that it never points at a
// destroyed object. Null is fine.
void Remove(Object*& object) {
    if (object) std::exchange(object, nullptr)->Destroy();
}

}  // namespace

PlatformOverlay::PlatformOverlay(Object& object, Platform& platform)
    : Component(object), platform_(platform) {
    object.Set("z", kInFrontOfPersistentUi);
    platform_.Chooser.Changed.Listen(this, [this] { UpdateChooser(); });
    // The filter sees the window's events before the window handles them, which lets `eventFilter`
    // keep keys from the game.
    GetEngine().GetStage().Window().installEventFilter(this);
}

void PlatformOverlay::Update() {
    UpdateBanner();
    UpdateFullScreen();
    UpdatePause();
}

// An object is built once per banner and kept while the stage shows the same one. The weak pointer
// yields null once the old banner is gone, so a new banner at the same address is not mistaken for
// it.
void PlatformOverlay::UpdateBanner() {
    const auto banner = platform_.Stage.ShownBanner();
    if (!banner || banner != drawn_banner_.lock()) Remove(banner_);
    if (!banner || banner_) return;
    drawn_banner_ = banner;
    banner_ = &GetEngine().Instantiate("platform/BannerAdvert.qml", &GetObject(),
                                       {{"creative", banner->Creative},
                                        {"pixels", QSizeF(banner->SizeInPixels())},
                                        {"safeBottom", GetEngine().GetScreen().safe_bottom}});
    banner_->Get("AdvertBanner").OnClick(this, [this] { platform_.Stage.TapBanner(); });
}

void PlatformOverlay::UpdateFullScreen() {
    const auto& showing = platform_.Stage.FullScreen();
    if (!showing || showing->advert != drawn_advert_.lock()) Remove(full_screen_);
    if (!showing) return;
    if (!full_screen_) {
        drawn_advert_ = showing->advert;
        full_screen_ = &GetEngine().Instantiate(
            "platform/FullScreenAdvert.qml", &GetObject(),
            {{"creative", showing->advert->Creative},
             {"isTest", showing->advert->IsTest},
             {"rewardSeconds", showing->format == AdvertFormat::Rewarded ? AdvertStage::kRewardSeconds : 0}});
        full_screen_->Get("AdvertPoster").OnClick(this, [this] { platform_.Stage.TapFullScreen(); });
        for (const char* button : {"AdvertClose", "AdvertContinue"}) {
            full_screen_->Get(button).OnClick(this, [this] { platform_.Stage.Close(); });
        }
    }
    // Set on every update, since the countdown runs while the object stays the same.
    full_screen_->Set("secondsLeft", showing->seconds_to_reward);
}

// The saved scale doubles as the flag for being paused. With a scale of 1, the first update saves
// 1 and sets 0, later ones change nothing, and the end of the advert puts 1 back. Without the flag
// the second update would save 0 and the game would stay still.
void PlatformOverlay::UpdatePause() {
    const auto& showing = platform_.Stage.FullScreen();
    const bool pause = showing && !showing->advert->FromFallback && platform_.Adverts.PauseGameOnIPhone &&
                       GetEngine().GetSystem() == System::IPhone;
    double& scale = GetEngine().TimeScale;
    if (pause && !scale_before_pause_) scale_before_pause_ = std::exchange(scale, 0);
    if (!pause && scale_before_pause_) scale = *std::exchange(scale_before_pause_, std::nullopt);
}

// Rows are found by their index, so the entries must keep their order and number while the chooser
// is open. An entry without a picture leaves its row as it is.
void PlatformOverlay::UpdateChooser() {
    if (!platform_.Chooser.IsOpen()) return Remove(chooser_);
    if (!chooser_) OpenChooser();
    for (int index = 0; const auto& entry : platform_.Chooser.Entries()) {
        Object& picture = chooser_->Get(RowName(index++)).Get("TestAccountPicture");
        if (!entry.picture.isNull()) picture.SetSprite(Sprite(entry.picture));
    }
}

void PlatformOverlay::OpenChooser() {
    chooser_ = &GetEngine().Instantiate("platform/TestAccountChooser.qml", &GetObject(),
                                        {{"provider", ProviderName(platform_.Chooser.Provider())}});
    chooser_->Get("TestAccountCancel").OnClick(this, [this] { platform_.Chooser.Cancel(); });
    for (int index = 0; const auto& entry : platform_.Chooser.Entries()) {
        Object& row =
            GetEngine().Instantiate("platform/TestAccountRow.qml", &chooser_->Get("TestAccountList"),
                                    {{"objectName", RowName(index)}, {"text", entry.profile.Name()}});
        row.OnClick(this, [this, index] { platform_.Chooser.Pick(index); });
        ++index;
    }
}

// Returning true swallows the key press. With an advert or the chooser up, that goes for every
// key, though only Escape and Back do anything.
bool PlatformOverlay::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (!full_screen_ && !chooser_)) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Back) GetEngine().Post(this, [this] { Back(); });
    return true;
}

// A slip of the thumb must not cost the reward.
void PlatformOverlay::Back() {
    const auto& showing = platform_.Stage.FullScreen();
    // An advert takes precedence: the chooser is cancelled only when none is showing.
    if (!showing) return platform_.Chooser.Cancel();
    if (showing->seconds_to_reward == 0) platform_.Stage.Close();
}

}  // namespace koz
