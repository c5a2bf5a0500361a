#pragma once

#include <QStringList>
#include <numeric>
#include <vector>

#include "core/card.h"

namespace koz {

inline constexpr int kNoBid = -1;

// One seat's record for the current hand.
struct MyUserStr {
    int Id = 0;  // seat, counted from 1
    QString Name{};
    Cards UserCardList{};              // the hand in dealt order; cards leave it as they are played
    int ThinkWin = kNoBid;             // the bid; 0 is a pass, or a bid of no tricks where spades are trump
    int CurrentWin = 0;                // tricks won
    int TrumpCardType = suit::Spades;  // the trump this seat would name
    bool IsKing = false;
    bool InitilazeThink = false;    // the robot has weighed this hand
    QStringList ChangerCardList{};  // trace of the robot's burial, quoted in error reports

    void SetWin(int tricks) { CurrentWin += tricks; }
};

using Players = std::vector<MyUserStr>;

// One seat's, or side's, row on the score board.
struct ScoreTable {
    int Id = 0;                // seat, counted from 0
    std::vector<int> Value{};  // one score for each finished hand

    void AddValue(int score) { Value.push_back(score); }
    int Total() const { return std::accumulate(Value.begin(), Value.end(), 0); }
};

using ScoreRows = std::vector<ScoreTable>;

// An id with two keys.
struct TotalSort {
    int Id = 0;
    float Value = 0;
    float Value2 = 0;
};

// An id with three keys.
struct BigSort {
    int Id = 0;
    float Value = 0;
    float Value2 = 0;
    float Value3 = 0;
};

// A suit with a robot's score for it.
struct CardRiskSort {
    int Id = suit::None;
    int Value = 0;

    void UpValue(int amount) { Value += amount; }
};

// Which card an object on the table stands for. Its pose in the fan belongs to the table.
struct CardValues {
    int Index = -1;           // position in the dealt hand
    int Type = -1;            // suit
    int Values = -1;          // 2..14
    int User = -1;            // owner's seat, counted from 1
    int UId = -1;             // deck index
    bool IsSelected = false;  // picked for the exchange, or greyed as not playable
    int Slot = 0;             // row of the hand, 0 or 1

    static CardValues Of(const MyCard& card) {
        return {card.Id, card.Type, card.Value, card.UserId, card.IMG};
    }
    MyCard Card() const { return {.Id = Index, .Value = Values, .IMG = UId, .Type = Type, .UserId = User}; }
};

}  // namespace koz
