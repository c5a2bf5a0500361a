/*
 * Keeps the coin change that failed and sends it again through the ledger when the player asks.
 */
#include "online_table/resend_panel.h"

#include "core/coin_text.h"

namespace koz {

ResendPanel::ResendPanel(Object& dialog, CoinLedger& coins) : Component(dialog), coins_(coins) {
    Bind("ResendButton", [this] { Resend(); });
    Bind("ResendClose", [this] { HideResendPanel(); });
}

void ResendPanel::ShowResendPanel(const CoinChange& change) {
    change_ = change;
    Get("ResendPointText")
        .SetText(QString("<color=orange>%1</color> Puanınızı gönderirken hata meydana geldi! <color=red> "
                         "Bağlantınızı </color> kontrol edip tekrar deneyiniz!")
                     .arg(FormatCoins(change.newvalue)));
    GetObject().Show();
}

// Another failure shows the dialog again.
void ResendPanel::Resend() {
    // Hidden before sending, so that a failure reported during `SetScore` leaves the dialog open
    // instead of being hidden afterwards.
    HideResendPanel();
    change_.CustomResend = true;
    coins_.SetScore(change_);
}

}  // namespace koz
