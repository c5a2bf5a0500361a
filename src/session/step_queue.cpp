/*
 * Keeps the room's steps in order of arrival and plays them on the table whenever it is free.
 * `RunProccess` appends a step and drains the queue at once; `Update` tries again for steps that
 * had to wait. A step must fit the clock's phase (`Follows`) and have valid contents (`Apply`),
 * and is then announced through `Applied` or `Refused`. Once the queue is empty, `HandOver` gives
 * control back to the clock. A room where no step is applied for too long is left.
 */
#include "session/step_queue.h"

#include <array>

#include "engine/engine.h"
#include "session/my_server.h"
#include "table/game_context.h"
#include "table/lobby_message.h"

namespace koz {
namespace {

// Twice the longest wait of a running match. Only what a peer wrote can hold a table up for that long.
constexpr double kStallSeconds = 60;

// Whether a step may come in this phase. A newcomer is in none yet.
bool Follows(Step step, Step phase) {
    using enum Step;
    // A match opens with Countdown, CountdownOver, Deal and BiddingBegins, each needing the one
    // before it: a Deal that comes during Countdown is refused. Steps that a room does not carry
    // fall to the default.
    switch (step) {
        case Countdown:
            return phase == None || phase == Countdown || phase == MatchOver || phase == AskRematch;
        case CountdownOver: return phase == Countdown;
        case Deal: return phase == CountdownOver || phase == NextHand;
        case BiddingBegins: return phase == Deal;
        case Bid: return phase == BiddingBegins || phase == Bid;
        case AskRematch: return phase == MatchOver;
        // These need their own phase to be open already. `ApplyTrump` opens Exchange or Card, and
        // `ApplyExchange` opens Card.
        case Trump:
        case Exchange:
        case Card: return phase == step;
        default: return false;
    }
}

// Text that is no number must not pass as the 0 that `toInt` returns on failure, because 0 is a
// valid bid with a meaning of its own.
std::optional<int> NumberOf(const XRpcProc& step) {
    bool ok = false;
    const int number = step.Value.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QString BidText(int bid, Variant variant) {
    if (bid != 0) return QString::number(bid);
    return variant == Variant::Spades ? "El Almaz" : "Pas";
}

// The bubble says the trump as it is spoken, which for spades is not the card's suit name.
QString TrumpText(int trump) {
    // The names are in the order of the suit numbers, which count from 1: 3 gives "Koz Maça". A
    // number outside the list makes `at` throw, so `ApplyTrump` checks the suit first.
    constexpr std::array kTrumpNames{"Sinek", "Kupa", "Maça", "Karo"};
    return QString("Koz ") + kTrumpNames.at(trump - 1);
}

}  // namespace

void StepQueue::RunProccess(const XRpcProc& step) {
    // Done on arrival rather than in `Apply`, so it does not wait for a table that is still busy
    // with a hand.
    if (step.ProccesNumber == Step::CountdownOver) {
        if (server_.IsCustom()) {
            server_.Match.HideInvitations();
        } else if (server_.Listener->asks_before_start) {
            server_.Match.SetIamInGame();
        }
    }
    steps_.push_back(step);
    started_ = true;
    StartRpcQueue();
}

// Restarts the stall time as well, so an earlier idle stretch does not count against the queue.
void StepQueue::StartQueue() {
    started_ = true;
    last_progress_ = server_.GetEngine().Time();
}

void StepQueue::Update() {
    if (started_) StartRpcQueue();
    WatchForStall();
}

// Asked again before each step, since applying one may finish a hand or leave the room. The
// remaining steps then stay queued.
bool StepQueue::TableIsFree() const {
    return server_.Context->NetWorkUserID != kNoSeat && !server_.Table->HandFinishComplate &&
           !server_.Exit.HasLeftRoom;
}

void StepQueue::StartRpcQueue() {
    while (TableIsFree()) {
        if (steps_.empty()) return HandOver();
        // The step is taken off before it is applied, so a nested call to this method cannot play
        // it twice.
        const XRpcProc step = std::move(steps_.front());
        steps_.pop_front();
        // Set for refused steps too. `HandOver` compares it with the newest number, and a refused
        // step would otherwise hold the clock back.
        LastSenkron = step.Id;
        // The phase is tested first, so a step out of turn does not reach the table. Refused steps
        // do not renew the stall time either.
        if (Follows(step.ProccesNumber, server_.Clock->NowProccess) && Apply(step)) {
            last_progress_ = server_.GetEngine().Time();
            Applied.Emit(step);
        } else {
            Refused.Emit(step);
            // A refused move is simply still due, but a deal has used up the room's hand number.
            if (step.ProccesNumber == Step::Deal) server_.Exit.LeaveRoom(lobby_message::TableBroken);
        }
    }
}

// Not during a rejoin: a replayed step is seldom the room's newest.
void StepQueue::HandOver() {
    // `started_` stays true here, so `Update` keeps calling until the rejoin is over.
    if (server_.Rejoin.TryReConnection) return;
    started_ = false;
    // If the last step taken is 7 and the newest number is 8, the clock is left alone. The next
    // `RunProccess` starts the queue again.
    if (LastSenkron != server_.Statics.SenkronNumber) return;
    TurnClock& clock = *server_.Clock;
    // After the first four phases the clock has a step of its own to start. In the others it is
    // set ready, with false while the players are asked for a rematch.
    switch (clock.NowProccess) {
        case Step::CountdownOver:
        case Step::Deal:
        case Step::NextHand:
        case Step::MatchOver: return clock.StartProccess(LastSenkron, clock.NowProccess);
        case Step::Countdown: server_.Panels->ChatBoxButtonEnable(); [[fallthrough]];
        default: clock.setReady(clock.NowProccess != Step::AskRematch, LastSenkron);
    }
}

// A seated player may wait for people without limit, as that time counts as progress. One without
// a seat is not exempt: with the last progress at 100 seconds, the room is left once the time
// passes 160.
void StepQueue::WatchForStall() {
    const double now = server_.GetEngine().Time();
    const bool seated = server_.Context->NetWorkUserID != kNoSeat;
    const bool waits_for_people = seated && IsWaiting(server_.Clock->NowProccess);
    if (waits_for_people || !server_.Rooms.InRoom()) {
        last_progress_ = now;
    } else if (now - last_progress_ > kStallSeconds) {
        server_.Exit.LeaveRoom(seated ? lobby_message::TableBroken : lobby_message::NoFreeSeat);
    }
}

// False means refused, and the methods called here finish their checks before they change the
// table. Deal, Trump and Exchange set the phase themselves; Bid and Card return without setting it
// here.
bool StepQueue::Apply(const XRpcProc& step) {
    switch (step.ProccesNumber) {
        case Step::Deal: return ApplyDeal(step);
        case Step::Bid: return ApplyBid(step);
        case Step::Trump: return ApplyTrump(step);
        case Step::Exchange: return ApplyExchange(step);
        case Step::Card: return ApplyCard(step);
        case Step::Countdown:
            server_.Match.StartGameInit();
            server_.Coins.isPenaltyPointControl = server_.Coins.isPenaltyPointControlMe = false;
            break;
        case Step::CountdownOver:
            server_.Panels->HideCountDownPanel();
            if (!server_.IsCustom()) server_.Coins.ChargeRandomEntry();
            break;
        case Step::AskRematch:
            server_.Table->IsOnlineReady = false;
            server_.Match.ImWait();
            break;
        default: break;
    }
    server_.Clock->NowProccess = step.ProccesNumber;
    return true;
}

// `Player` counts from 0 in a deal, so four seats allow 0 to 3, while a bid's goes up to 4. The
// phase is set before `StartNewGame`, so that whatever runs inside it already sees Deal.
bool StepQueue::ApplyDeal(const XRpcProc& step) {
    CardList52 deck;
    if (step.Player < 0 || step.Player >= server_.Kind->Seats() || !deck.Init(step.Value)) return false;
    server_.Statics.RpcQueue = 0;
    server_.Statics.SideUser = step.Player;
    server_.Clock->NowProccess = Step::Deal;
    server_.Table->StartNewGame(deck);
    return true;
}

bool StepQueue::ApplyBid(const XRpcProc& step) {
    const auto bid = NumberOf(step);
    if (!bid || step.Player > server_.Kind->Seats() || !server_.Table->AcceptsBid(step.Player, *bid))
        return false;
    server_.Table->SetOnlineUserThink(step.Player, *bid);
    server_.Texts->ShowChatMessage(step.Player, BidText(*bid, server_.Kind->variant), false);
    return true;
}

// Text that is no number becomes `suit::None` and meets the same test as a wrong number. With
// three seats an exchange comes before the first card; other variants go straight to the cards.
bool StepQueue::ApplyTrump(const XRpcProc& step) {
    const int trump = NumberOf(step).value_or(suit::None);
    if (!std::ranges::count(kSuits, trump)) return false;
    const Variant variant = server_.Kind->variant;
    server_.Clock->NowProccess = variant == Variant::ThreeSeats ? Step::Exchange : Step::Card;
    server_.Table->SetOnlineUserTrump(trump);
    const Rules& rules = server_.Context->MyRules;
    server_.Texts->ShowChatMessage(
        variant == Variant::Partners ? rules.ShowOnlineOwnerCounterId : rules.GameOwner, TrumpText(trump),
        true);
    return true;
}

// The whole list is read before the table is touched, so one bad name refuses the exchange without
// a trace. Looking each card up among those already gathered refuses a card named twice.
bool StepQueue::ApplyExchange(const XRpcProc& step) {
    const auto exchange = MyStringSerialize::FromJson(step.Value);
    if (!exchange || exchange->Values.size() != kExchangeSize) return false;
    Cards buried;
    for (const QString& name : exchange->Values) {
        const auto card = ParseCardObjectName(name);
        if (!card || card->UserId > server_.Kind->Seats() || GetCard(card->Type, card->Value, buried))
            return false;
        buried.push_back(*card);
    }
    if (!server_.Table->AcceptsExchange(buried)) return false;
    server_.Clock->NowProccess = Step::Card;
    server_.Table->ChangeCardSelecter(buried);
    return true;
}

// `RpcQueue` counts the cards applied since the deal, which set it to 0: after the third card it
// is 3. A refused card is not counted.
bool StepQueue::ApplyCard(const XRpcProc& step) {
    const auto card = ParseCardObjectName(step.Value);
    if (!card || card->UserId > server_.Kind->Seats() || !server_.Table->AcceptsCard(*card)) return false;
    server_.Table->SelectCardOnline(*card);
    ++server_.Statics.RpcQueue;
    return true;
}

}  // namespace koz
