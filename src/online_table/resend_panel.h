#pragma once

#include "engine/component.h"
#include "services/coin_ledger.h"
#include "services/menus.h"

namespace koz {

// The dialog that offers to send an award again after the database has refused it several times.
class ResendPanel : public Component, public ScoreResendDialog {
public:
    ResendPanel(Object& dialog, CoinLedger& coins);

    void ShowResendPanel(const CoinChange& change) override;
    void HideResendPanel() { GetObject().Hide(); }

private:
    void Resend();

    CoinLedger& coins_;
    CoinChange change_;
};

}  // namespace koz
