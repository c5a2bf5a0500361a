#pragma once

#include <deque>

#include "engine/routine.h"
#include "services/menus.h"

namespace koz {

class MainMenuOnline;
class Object;

// A name as the ranking shows it: a long one is cut, and one with a space loses its end.
QString RankingName(const QString& name);

// The panel of the richest players, read anew each time it opens.
class WorldRanking {
public:
    WorldRanking(MainMenuOnline& menu, Object& root);

    void ResultWorldRanking(const RankingRow& row);
    void HideWorldRanking();

private:
    void ShowWorldRanking();
    Routine StartOver();
    Routine BuildRows();
    void AddRow(const RankingRow& entry);
    QString OwnId() const;

    MainMenuOnline& menu_;
    Object& button_;
    Object& panel_;
    Object& rows_;
    Object& empty_text_;
    std::deque<RankingRow> waiting_;
    RoutineHandle building_;
};

}  // namespace koz
