#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

namespace koz {

class MainMenuOnline;
class Object;

// The balance on screen: the lobby's coin text, a table's coin panel, and the panel that announces a change.
class CoinDisplay {
public:
    explicit CoinDisplay(MainMenuOnline& menu);

    // The lobby's text counts to the amount.
    void SetMainCoinText(std::int64_t balance);
    // A table's panel shows, and counts to the amount or holds it at once.
    void setCoin(std::int64_t balance);
    void setCoinNatural(std::int64_t balance);
    void HideCoinPanel();

    // After the database has confirmed a change of `amount`.
    void ShowWinnerCoinPanel(std::int64_t amount);
    // Slides the winner panel in and out, and then brings the balance up to date.
    void Announce(const QString& text);

private:
    void UpGradeCoin();
    void Breadcrumbs(const QStringList& lines) const;

    MainMenuOnline& menu_;
    Object& winner_;
    const QPointF winner_home_;
    Object* const main_text_;  // Only in the lobby.
    Object* const panel_;      // Only at a table.
};

}  // namespace koz
