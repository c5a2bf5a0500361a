#include "session/history.h"

#include <algorithm>

#include "table/lobby_message.h"

namespace koz {
namespace {

constexpr int kMostMissedCards = 8;
constexpr int kMostMissedDeals = 1;  // The room keeps only its newest deck.

int RefusalOf(const std::vector<SenkronHistory>& steps, int last_taken, int newest) {
    if (newest - last_taken > kHistorySlots) return lobby_message::TurnPassedTwice;
    // The ring still reaches back far enough, so it lacks a step only if somebody spoilt it.
    int expected = last_taken;
    for (const SenkronHistory& step : steps) {
        if (step.S != ++expected) return lobby_message::TableBroken;
    }
    if (expected != newest) return lobby_message::TableBroken;
    const auto count = [&steps](Step step) { return std::ranges::count(steps, step, &SenkronHistory::P); };
    if (count(Step::Deal) > kMostMissedDeals) return lobby_message::HandMovedOn;
    return count(Step::Card) > kMostMissedCards ? lobby_message::TurnPassedTwice : kNoMessage;
}

QJsonValue NumberOrText(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? QJsonValue(number) : QJsonValue(text);
}

}  // namespace

MissedSteps ReadMissedSteps(const Properties& room, int last_taken) {
    MissedSteps missed;
    for (int slot = 1; slot <= kHistorySlots; ++slot) {
        const auto entry = SenkronHistory::FromJson(ReadText(room, room_key::History(slot)));
        if (entry && entry->S > last_taken) missed.steps.push_back(*entry);
    }
    std::ranges::sort(missed.steps, {}, &SenkronHistory::S);
    const int newest = ReadInt(room, room_key::Sequence, kNoSequence).value_or(kNoSequence);
    missed.refusal = RefusalOf(missed.steps, last_taken, newest);
    return missed;
}

Properties RebuildChange(const SenkronHistory& entry, const Properties& room, double time) {
    Properties change{{room_key::StepCode, static_cast<int>(entry.P)}, {room_key::StartTime, time}};
    switch (entry.P) {
        case Step::Deal:
            change[room_key::Deck] = ReadText(room, room_key::Deck);
            change[room_key::FirstBidder] = NumberOrText(entry.V);
            [[fallthrough]];
        case Step::CountdownOver: change[room_key::StartTime] = QJsonValue::Null; break;
        case Step::Bid: change[room_key::Bid(entry.U)] = NumberOrText(entry.V); break;
        case Step::Trump: change[room_key::Trump] = NumberOrText(entry.V); break;
        case Step::Exchange: change[room_key::Exchange] = entry.V; break;
        case Step::Card: change[room_key::Card(0)] = entry.V; break;  // Only the name matters, not the slot.
        default: break;
    }
    return change;
}

}  // namespace koz
