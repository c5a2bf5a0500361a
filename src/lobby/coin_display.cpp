/*
 * Shows the balance wherever the current screen has a place for it. Announce slides the winner
 * panel in and schedules UpGradeCoin, which writes the balance to the lobby's text or, if there is
 * none, to the table's panel for a few seconds. ShowWinnerCoinPanel adds sounds and crash-report
 * breadcrumbs to that.
 */
#include "lobby/coin_display.h"

#include "core/coin_text.h"
#include "core/my_static.h"
#include "engine/engine.h"
#include "lobby/main_menu_online.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "table/card_properties.h"
#include "table/my_tweener.h"

namespace koz {
namespace {

constexpr QPointF kWinnerShown(0, -60);
constexpr double kSlideSeconds = 1;
constexpr int kHoldSeconds = 3;
// Equal to kSlideSeconds plus kHoldSeconds, so a change to either of those calls for a look at
// this one.
constexpr double kRefreshDelay = 4;
// Just after the balance refresh at 4 seconds.
constexpr double kTileSoundDelay = 4.2;
constexpr double kPanelSeconds = 4;

void CountTo(Object& text, std::int64_t balance) {
    const AbbreviatedCoins coins = ToDictionary(static_cast<float>(balance));
    MyTweener::TextUpdater(text, coins.Number, coins.Pair);
}

}  // namespace

// The winner panel's home is read here, before any slide has moved it. The other two are looked up
// by name and may be null.
CoinDisplay::CoinDisplay(MainMenuOnline& menu)
    : menu_(menu),
      winner_(menu.GetEngine()
                  .Instantiate("lobby/WinnerCoins.qml", nullptr, {{"atTable", menu.Table != nullptr}})
                  .Get("WinnerCoinPanel")),
      winner_home_(winner_.Position()),
      main_text_(menu.GetEngine().FindAny("MainCoinText")),
      panel_(menu.GetEngine().FindAny("CoinPanel")) {}

void CoinDisplay::SetMainCoinText(std::int64_t balance) {
    if (main_text_) CountTo(*main_text_, balance);
}

void CoinDisplay::setCoin(std::int64_t balance) {
    // Without a table's panel there is nothing to show, and callers need not check.
    if (!panel_) return;
    panel_->Show();
    CountTo(*panel_, balance);
}

void CoinDisplay::setCoinNatural(std::int64_t balance) {
    if (!panel_) return;
    panel_->Show();
    panel_->SetText(AbbreviateNumber(static_cast<float>(balance)));
}

void CoinDisplay::HideCoinPanel() {
    if (panel_) panel_->Hide();
}

void CoinDisplay::ShowWinnerCoinPanel(std::int64_t amount) {
    Breadcrumbs({"WC", "Wr", QString::number(amount), "Wu", "Wd", "Rd"});
    Announce(AbbreviateNumber(static_cast<float>(amount)));
    // A loss is announced and refreshes the balance like a win, but makes no sound: -500 stops
    // here.
    if (amount <= 0) return;
    Breadcrumbs({"rx", "rt"});
    CardProperties& sounds = *menu_.GetComponent<CardProperties>();
    sounds.YouWonCoin();
    sounds.TileSoundInvoke(kTileSoundDelay);
}

void CoinDisplay::Announce(const QString& text) {
    winner_.SetText(text);
    // Told its home, since a second change may arrive while it is still down.
    MyTweener::XDoMoveAnchorYAndHideB(winner_, kWinnerShown, winner_home_, kSlideSeconds, kHoldSeconds, true);
    menu_.Invoke(kRefreshDelay, [this] { UpGradeCoin(); });
}

// Reads the balance when the delay is over, so a change that arrives during the slide is included.
void CoinDisplay::UpGradeCoin() {
    if (main_text_) {
        Breadcrumbs({"Up", "hs"});
        return SetMainCoinText(menu_.Statics.Coin);
    }
    Breadcrumbs({"Up", "m", "k"});
    setCoin(menu_.Statics.Coin);
    // The table's panel is shown just for the occasion, while the lobby's text stays.
    menu_.Invoke(kPanelSeconds, [this] { HideCoinPanel(); });
}

void CoinDisplay::Breadcrumbs(const QStringList& lines) const {
    for (const QString& line : lines) menu_.Gateway.GetPlatform().Crashes.Breadcrumb(line);
}

}  // namespace koz
