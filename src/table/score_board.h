#pragma once

#include <QStringList>

#include "core/records.h"

namespace koz {

class Object;

// A line for each hand: the running total, and beside it the hand's own score in small green or red.
QString ScoreColumnText(const ScoreTable& row);
// The name, or its start when it is longer than `longest`.
QString ScoreBoardName(const QString& name, int longest);

// Writes the rows, by screen position, into the object "ScoreBoard", under the seats' avatars and `names`.
void FillScoreBoard(Object& board, const ScoreRows& rows, const QStringList& names);

}  // namespace koz
