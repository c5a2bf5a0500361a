/*
 * Lets the bid winner swap cards with the undealt pile and then starts the tricks. Picks, made by
 * hand or filled up by the robot's choice, go out through the round timer; Apply makes the swap on
 * the data and hands the card objects to the SetChangeTween coroutine, which waits for their
 * flight before play begins. Offer and Accepts both rest on IsDue, so outside that moment nothing
 * is offered or accepted.
 */
#include "online_table/card_exchange.h"

#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "table/hand_layout.h"
#include "table/my_progress_menu.h"
#include "table/ui_manager.h"

namespace koz {

int CardExchange::Winner() const { return table_.MyRules.RealGameOwnerOnlineId; }

// The stage is derived, not stored: the trump must be set and the undealt pile must hold exactly
// kExchangeSize cards. A deal that leaves no such pile never becomes due.
bool CardExchange::IsDue() const {
    return table_.InitilazeUserTrump && std::ssize(table_.AllCard.RandomCardList) == kExchangeSize;
}

void CardExchange::Offer() {
    if (!IsDue() || Winner() != table_.MySeat()) return;
    // False means that picking is open: SetChangeCardSend returns early while this is true, and
    // CardPlay sends taps to ChoiceTree only while it is false.
    table_.IstreeCard = false;
    table_.MyUIManager->ChoiceTreeShow();
}

void CardExchange::CloseSelection() {
    table_.IstreeCard = true;
    table_.MyUIManager->ChoiceTreeHide();
}

Cards CardExchange::Picked() const {
    Cards cards;
    for (const TableCard* card : table_.PickedCards(Winner())) cards.push_back(card->Card());
    return cards;
}

void CardExchange::SetChangeCardSend() {
    if (table_.IstreeCard) return;
    const Cards picked = Picked();
    if (std::ssize(picked) == kExchangeSize) return Publish(picked);
    table_.CMyServer->Modal->ErrorMessage("En az 4 kart seçmelisiniz!");
    table_.CMyServer->Report("NAz Kart4NoRobot" + QString::number(picked.size()), "LowCardZ");
}

void CardExchange::SetChangeCardSendRobot() {
    // The player's own picks stay, and the suggested cards only fill the gap. With two picked and
    // a suggestion that repeats one of them, the repeat is skipped and the next two are added.
    Cards buried = Picked();
    for (const MyCard& card : table_.Forced.Burial(Winner())) {
        if (std::ssize(buried) < kExchangeSize && !GetCard(card.Type, card.Value, buried))
            buried.push_back(card);
    }
    Publish(buried);
}

void CardExchange::Publish(const Cards& buried) {
    // Closing first makes a second press of the button return at once, since IstreeCard is true
    // again.
    CloseSelection();
    table_.MyRoundTimer->ChangeCardUser(buried, Winner());
}

bool CardExchange::Accepts(const Cards& buried) const {
    if (!IsDue() || std::ssize(buried) != kExchangeSize) return false;
    const MyUserStr& winner = table_.AllUsers.AllUser.at(Winner());
    return std::ranges::all_of(buried, [&](const MyCard& card) {
        return card.UserId == winner.Id && GetCard(card.Type, card.Value, winner.UserCardList);
    });
}

void CardExchange::Apply(const Cards& buried) {
    CloseSelection();
    MyUserStr& winner = table_.AllUsers.AllUser.at(Winner());
    // Only the winner sees what it takes up.
    const bool own = Winner() == table_.MySeat();
    CardObjects taken_up;
    for (const MyCard& card : buried) {
        // Looked up anew for each card, because the exchange before it worked on the same hand and
        // may have moved the rest.
        const int position = GetCardIndex(winner.UserCardList, card.Value, card.Type);
        const MyCard taken = table_.AllCard.Exchange(winner, position);
        // Counts from 1: the list is still empty for the first card. For another seat the number
        // names the placeholder that will fly.
        const int number = static_cast<int>(taken_up.size()) + 1;
        taken_up.push_back(own ? &table_.UserCard->AddCard(taken, number)
                               : table_.Find(NullCardName(number)));
    }
    // The local player now has real cards in place of the placeholders. For another seat the
    // placeholders are what flies, so they go only after the flight.
    if (own) table_.UserCard->DeleteNullCard();
    table_.PassTurnTo(Winner());
    table_.HandFinishComplate = true;
    table_.StartRoutine(SetChangeTween(std::move(taken_up)));
}

// A card that is missing is passed over, so that the hand still begins on this client.
void CardExchange::ReportMissing(const CardObjects& taken_up) const {
    MyServer& server = *table_.CMyServer;
    const QPointer<Object>& fourth = taken_up.back();
    if (!fourth) {
        server.Report("Obj3Yok", "XLogD");
    } else if (!fourth->GetComponent<MyDoTween>()) {
        server.Report("MYok", "XLogD");
    }
    const auto missing = std::ranges::count(taken_up, nullptr);
    if (missing == 0) return;
    const QString trail =
        QString("winner=%1 own=%2 missing=%3").arg(Winner()).arg(table_.MySeat()).arg(missing);
    server.Gateway.GetPlatform().Crashes.Breadcrumb("SetChangeCardD " + trail);
    if (!server.Rooms.IsConnected()) return;
    server.Report(trail + "_" + ReadText(server.CurrentRoom().properties, room_key::Deck), "SetChangeCardD");
    QStringList names;
    for (const QPointer<Object>& card : taken_up) names << (card ? card->Name() : "-");
    server.Report(trail + " cards=" + names.join(','), "XLogZ");
}

// The list is taken by value so that the coroutine still owns it after Apply has returned.
Routine CardExchange::SetChangeTween(CardObjects taken_up) {
    CrashLog& trail = table_.CMyServer->Gateway.GetPlatform().Crashes;
    trail.Breadcrumb("SetChangeCardA");
    // Must come before the erase: it counts the null entries and reads back(), which needs a list
    // that is not empty.
    ReportMissing(taken_up);
    std::erase(taken_up, nullptr);
    // With nothing left to fly, or no motion on the last card, the wait is skipped and play begins
    // at once.
    if (MyDoTween* motion = taken_up.empty() ? nullptr : taken_up.back()->GetComponent<MyDoTween>()) {
        const Tween flight =
            motion->MyTweenCustomStart(taken_up, table_.Seats.PositionOf(Winner()) + 1, true);
        co_await Finished(flight);
    }
    table_.UserCard->DeleteNullCard();
    table_.UserCard->CardGeneratePos(Winner(), Winner() == table_.MySeat());
    table_.Play.IsBegin();
    table_.HandFinishComplate = false;
    trail.Breadcrumb("SetChangeCardB");
}

}  // namespace koz
