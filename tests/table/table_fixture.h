#pragma once

#include "harness/autoplay.h"
#include "harness/seat_player.h"
#include "support/expect.h"
#include "table/game_controller.h"
#include "table/hand_layout.h"
#include "table/options.h"

namespace koz {

// One person at an offline table.
class TableFixture : public testing::Test {
protected:
    explicit TableFixture(Screen screen = {}, bool autoplay = false) : player(Start(screen, autoplay)) {
        Choose("IsInfoShowA", 1);
    }

    void Choose(const char* option, int value) { player.Settings().SetInt(option, value); }

    void Open(Variant variant) {
        table = &OpenOfflineTable(player, variant);
        player.Wait(1);
    }

    // Opens the table, with the local player to bid first, on these hands: "AKQ.2..T9" holds clubs, hearts,
    // spades and diamonds. The cards that no hand names are left undealt.
    void Open(Variant variant, const QStringList& hands) {
        table = &OpenOfflineTable(player, variant);
        Cards& undealt = table->AllCard.RandomCardList = {};
        for (int index = 0; index < kDeckSize; ++index) undealt.push_back(MyCard::FromIndex(index));
        for (MyUserStr& seat : table->AllUsers.AllUser) {
            seat.UserCardList = ParseHand(hands[seat.Id - 1]);
            for (int position = 0; MyCard & card : seat.UserCardList) {
                RemoveUserAllCard(undealt, card);
                card.Id = position++;
                card.UserId = seat.Id;
            }
        }
        table->UserCard->CardGeneratePos(GetUserCard::kEverySeat, false);
        player.Wait(1);
    }

    Outcome PlayUntilShown(const QString& name) {
        return seat.PlayUntil([&] { return player.Shown(name); });
    }
    // A match ends with an advert.
    Outcome LeaveWinnerPanel() {
        if (!player.WaitShown("AdvertClose")) return {"no advert followed the match"};
        const Outcome closed = player.Tap("AdvertClose");
        return closed ? player.Tap("ScoreBoard/Close") : closed;
    }
    Outcome PlayCards(int count) {
        return seat.PlayUntil([&] { return Played() >= count; });
    }
    int Played() const { return std::ssize(table->MyCardMemory.ThrowCardList); }
    const Cards& Hand(int seat_index) const { return table->AllUsers.AllUser[seat_index].UserCardList; }
    bool IsGrey(const QString& card) const { return player.Find(card)->Color() != Qt::white; }
    bool IsEnabled(const QString& button) const { return player.Find(button)->IsInteractable(); }

    World world;
    Player& player;
    SeatPlayer seat{player};
    GameController* table = nullptr;

private:
    Player& Start(Screen screen, bool autoplay) {
        AppOptions options = world.OptionsFor("player");
        options.engine.screen = screen;
        options.autoplay = autoplay;
        return world.Start(options);
    }

    static Cards ParseHand(const QString& text) {
        Cards cards;
        for (const int type : kSuits) {
            for (const QChar rank : text.section('.', type - 1, type - 1))
                cards.push_back(MyCard::Of(type, kTwo + QString("23456789TJQKA").indexOf(rank)));
        }
        return cards;
    }
};

// Deals for `Open`.
inline const QStringList kOneSuitEach{"AKQJT98765432...", ".AKQJT98765432..", "..AKQJT98765432.",
                                      "...AKQJT98765432"};
// No robot has a bid here.
inline const QStringList kEvenDeal{"A952.K84.Q73.JT6", "K84.Q73.JT6.A952", "Q73.JT6.A952.K84",
                                   "JT6.A952.K84.Q73"};

// One seat holds most of the top cards, with long hearts, and wins any bidding among robots.
inline QStringList DealFavouring(int seat) {
    QStringList hands{"J852.98.9642.J84", "Q963.76.T73.Q952", "T74.5432.QJ85.T6"};
    hands.insert(seat, "AK.AKQJT.AK.AK73");
    return hands;
}

}  // namespace koz
