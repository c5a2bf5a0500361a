/*
 * Turns the scores of each hand into lines of marked-up text and writes them to the board with
 * names and avatars. The hand numbers and each score column are separate texts that line up only
 * because both end every hand with one line break. Rows count from 0 in the data and from 1 in the
 * object names.
 */
#include "table/score_board.h"

#include "core/names.h"
#include "engine/engine.h"
#include "engine/markup.h"

namespace koz {
namespace {

constexpr int kShortNameLength = 5;

// A zero gets no mark. A negative number brings its own minus sign, so only the pattern for gains
// holds a sign.
QString ChangeMark(int score) {
    if (score == 0) return {};
    return QString(score > 0 ? "<size=10><color=green> +%1</color></size>"
                             : "<size=10><color=red> %1</color></size>")
        .arg(score);
}

}  // namespace

QString ScoreColumnText(const ScoreTable& row) {
    QString text;
    int total = 0;
    // Scores of 5, -2 and 0 give lines with the totals 5, 3 and 3, the first two followed by +5
    // and -2.
    for (const int score : row.Value) text += QString::number(total += score) + ChangeMark(score) + '\n';
    return text;
}

// A name of exactly `longest` characters stays whole. A longer one is cut by kShortNameLength,
// whatever `longest` is, and gets a dot.
QString ScoreBoardName(const QString& name, int longest) {
    return name.size() > longest ? CutName(name, kShortNameLength) + "." : name;
}

void FillScoreBoard(Object& board, const ScoreRows& rows, const QStringList& names) {
    // The first row sets the count for the whole board, so there must be one. Before any score the
    // board still shows hand 1.
    const int hands = std::max<int>(1, rows.at(0).Value.size());
    QString numbers;
    for (int hand = 1; hand <= hands; ++hand) numbers += QString::number(hand) + '\n';
    board.Get("ScoreOrderText").SetText(numbers);

    for (int row = 0; row < std::ssize(rows); ++row) {
        const QString number = QString::number(row + 1);
        board.Get("UserScore" + number).SetText(ScoreColumnText(rows[row]));
        // `value` gives an empty string when there are fewer names than rows.
        board.Get("UserName" + number).SetText(Literal(names.value(row)));
        board.Get("ScoreUserPhoto" + number)
            .SetSprite(board.GetEngine().Get("UserIcon" + number).GetSprite());
    }

    // The last line holds the totals, so it is the one to have in view.
    board.Set("hands", hands);
    // The new texts change the height of the list, so the layout is brought up to date before
    // scrolling.
    board.GetEngine().GetStage().Layout();
    board.Get("ScoreList").SetValue(0);
}

}  // namespace koz
