#pragma once

#include <functional>

#include "core/robot/bid.h"
#include "core/table_state.h"

// A robot's turns at a real table. The decisions themselves are the plain functions of core/robot/; these
// show them the table and note their outcome on it. Chosen cards are played with PlayCard.

namespace koz {

// The seat's bid, trump and burial. Sets TrumpCardType and InitilazeThink on `players[seat]`, and
// offline ThinkWin as well.
RobotBid GetThinkGenerate(const TableState& table, int seat, bool online);

// The card that the seat leads or follows with. `max_side_count` is the stored overtrick limit.
MyCard ChooseCard(const TableState& table, int seat, int max_side_count);
// Changes nothing: the move counts only once the room has echoed it.
MyCard ChooseOnline(const TableState& table, int seat);

// The object with this name on the table, or null.
using CardFinder = std::function<CardValues*(const QString& name)>;

inline constexpr auto kBurialErrorKey = "RobotLowD";

// Selects the objects of the cards that the robot buries and traces this on its record. Returns the texts
// to report under kBurialErrorKey; `deck_text` is the room's deal string, if any.
QStringList MarkBurial(MyUserStr& player, const Cards& buried, const CardFinder& find,
                       const QString& deck_text);

}  // namespace koz
