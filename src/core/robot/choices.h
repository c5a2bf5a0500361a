#pragma once

#include <optional>

#include "core/robot/outlook.h"
#include "core/robot/play.h"

// The four situations that a robot can be in, one source file each.

namespace koz::robot {

RobotMove Lead(const Outlook& me);
RobotMove FollowSuit(const Outlook& me);
RobotMove Ruff(const Outlook& me);
RobotMove Discard(const Outlook& me);

// How hard the leader is pressed to find a card in a suit.
enum class Urgency {
    Choosy,  // only a card that is good to lead
    Hard,    // also from an unattractive suit
    Forced,  // always some card
};

// The value to lead from a suit that the robot holds, or nothing when it would rather try another suit.
std::optional<int> GetMyCardBiggerThan(const Outlook& me, int type, Urgency urgency);

// With the ace but not the king: the lowest honour that beats `to_beat`, provided the queen is held.
inline int FinesseCard(Holding held, int to_beat) {
    if (!held.Has(kQueen) || to_beat == kQueen) return kAce;
    return held.Has(kJack) && to_beat != kJack ? kJack : kQueen;
}

}  // namespace koz::robot
