/*
 * Resets a table's memory in stages: for a match, for a hand, and when play begins.
 */
#include "core/card_memory.h"

namespace koz {

void CardMemory::NewMatch(int seat_count) {
    MyScoreTable.clear();
    for (int seat = 0; seat < seat_count; ++seat) MyScoreTable.push_back({.Id = seat});
}

void CardMemory::NewHand() {
    ThrowCardList.clear();
    UserCrossList = {};
    UserNoCardType = {};
    UserYawnList = {};
}

void CardMemory::BeginPlay() {
    WinnerList.clear();
    LastGameThrowCardList.clear();
}

// Once BeginPlay has emptied the previous hand's list, the current one shows through.
const Cards& CardMemory::GetLastGameThrowCardList() const {
    return LastGameThrowCardList.empty() ? ThrowCardList : LastGameThrowCardList;
}

}  // namespace koz
