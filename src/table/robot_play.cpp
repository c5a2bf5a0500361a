/*
 * Carries out a robot's bid and its card. A bid is worked out, its burial marked and the result
 * announced within the one call, while a card is chosen at once but handed over by a routine that
 * first waits for the active tween. Both read the table through the pointer that Awake stores, so
 * Awake must have run before them.
 */
#include "table/robot_play.h"

#include "engine/engine.h"
#include "table/game_context.h"
#include "table/hand_layout.h"
#include "table/options.h"
#include "table/table_services.h"

namespace koz {

void RobotPlay::Awake() { table_ = GetComponent<GameContext>(); }

RobotBid RobotPlay::GetThinkGenerate(int seat, bool online, const QString& deck_text) {
    const RobotBid bid = koz::GetThinkGenerate(table_->State(), seat, online);
    const CardFinder find = [this](const QString& name) { return table_->UserCard->CardNamed(name); };
    // Each string that comes back from the marking is a report for the error log. Without a log it
    // is dropped, and the bid goes out either way.
    for (const QString& report : MarkBurial(table_->AllUsers.AllUser.at(seat), bid.buried, find, deck_text)) {
        if (auto* log = GetEngine().FindComponent<TableErrorLog>())
            log->ReportTableError(kBurialErrorKey, report);
    }
    BidMade.Emit(seat, bid);
    return bid;
}

void RobotPlay::Choose(int seat, std::function<void(TableCard&)> play) {
    const MyCard card = ChooseCard(table_->State(), seat, option::MaxSideCount.Get(GetEngine().Settings()));
    StartRoutine(TweenObj(table_->UserCard->CardOf(card), std::move(play)));
}

// The card outlives the wait: a new hand stops this routine before it clears the table.
Routine RobotPlay::TweenObj(TableCard* card, std::function<void(TableCard&)> play) {
    // Taps are refused before the wait, so the chosen card cannot be tapped while the earlier
    // tween is still running.
    card->RefuseTaps();
    co_await Finished(table_->MyFnc.ActiveTween);
    play(*card);
}

}  // namespace koz
