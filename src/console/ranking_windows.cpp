#include "console/ranking_windows.h"

#include "services/db_paths.h"

namespace koz {
namespace {

struct Band {
    float from;
    int percent;
    int split;
};
constexpr Band kBands[] = {{30'000'000, 9, 1}, {1'000'000, 7, 1}, {100'000, 5, 1},
                           {50'000, 3, 1},     {20'000, 2, 1},    {0, 1, 2}};
constexpr int kEndDigits = 7;

// About 1,300 windows lie between the start and zero, and near zero each holds a single value.
constexpr std::size_t kWindowsPerLook = 64;
// How far the reader goes ahead of the ranking, in windows: near zero a round trip brings few accounts.
constexpr qsizetype kReadsAhead = 16;
constexpr qsizetype kCrowdedReadsAhead = 2;
constexpr int kCrowdedWindow = 5000;

DatabaseQuery ByWealth(Database& database) {
    return database.Reference(db::kUsers).OrderByChild(user_key::kNegatedCoin);
}

// The first window that can hold this negated balance. The look found nothing before it.
const RankingWindow& WindowOf(const Snapshot& first, const std::vector<RankingWindow>& windows) {
    const QJsonValue value = first.Children().front().Child(user_key::kNegatedCoin).Value();
    if (!value.isDouble()) return windows.front();
    const auto holds = [balance = value.toDouble()](const RankingWindow& window) {
        return balance <= static_cast<double>(window.end);
    };
    const auto found = std::ranges::find_if(windows, holds);
    return found == windows.end() ? windows.back() : *found;
}

void ReadWindow(Database& database, const QObject* owner, WindowsAhead ahead, RankingWindow window,
                Task<WindowsAhead> task) {
    const Task<Snapshot> users = ByWealth(database).StartAt(window.start).EndAt(window.end).GetValue();
    users.Then(owner, [=](const Result<Snapshot>& read) mutable {
        ahead.window = window;
        ahead.users = read;
        task.Resolve(std::move(ahead));
    });
}

// Far from zero most windows are empty, so one look over many of them finds the next records in one round
// trip; that window is then read whole.
void Look(Database& database, const QObject* owner, qint64 start, WindowsAhead ahead,
          Task<WindowsAhead> task) {
    std::vector windows{RankingWindow::At(start)};
    while (windows.size() < kWindowsPerLook && windows.back().start <= 0)
        windows.push_back(RankingWindow::At(windows.back().end + 1));
    const Task<Snapshot> first =
        ByWealth(database).StartAt(start).EndAt(windows.back().end).LimitToFirst(1).GetValue();
    first.Then(owner, [=, &database](const Result<Snapshot>& look) mutable {
        if (!look.Ok()) {
            ahead.window = windows.front();
            ahead.users = look;
            return task.Resolve(std::move(ahead));
        }
        const RankingWindow* next = look.value.ChildrenCount() > 0 ? &WindowOf(look.value, windows) : nullptr;
        ahead.empty_exists = look.value.Exists();
        for (const RankingWindow& window : windows) {
            if (&window == next) return ReadWindow(database, owner, std::move(ahead), window, task);
            ahead.empty.push_back(window);
            if (window.start > 0) return task.Resolve(std::move(ahead));
        }
        Look(database, owner, windows.back().end + 1, std::move(ahead), task);
    });
}

}  // namespace

// The end is rounded to what single precision can tell apart. The next window starts right after it.
RankingWindow RankingWindow::At(qint64 start) {
    const float distance = std::abs(static_cast<float>(start));
    const Band& band = *std::ranges::find_if(kBands, [=](const Band& band) { return distance >= band.from; });
    const qint64 width = start * band.percent / 100 / band.split;
    const float end = std::abs(static_cast<float>(width)) + static_cast<float>(start);
    return {start, qRound64(QString::number(end, 'g', kEndDigits).toDouble()), band.percent, band.split};
}

WindowReader::WindowReader(Database& database, const QObject* owner, qint64 start)
    : state_(std::make_shared<State>(database, owner, start)) {
    Fill(state_);
}

WindowsAhead WindowReader::TakeNext() {
    WindowsAhead next = state_->reads.front().GetResult().value;
    state_->reads.pop_front();
    Fill(state_);
    return next;
}

// After a window with records the next is read at once; after an empty one a look finds where the records
// go on. A crowded window is read only one ahead.
void WindowReader::Fill(const std::shared_ptr<State>& state) {
    while (!state->ended && !state->looking &&
           std::ssize(state->reads) < (state->crowded ? kCrowdedReadsAhead : kReadsAhead)) {
        Task<WindowsAhead> read;
        if (state->follows) {
            const RankingWindow window = RankingWindow::At(state->next_start);
            state->next_start = window.end + 1;
            ReadWindow(state->database, state->owner, {}, window, read);
        } else {
            state->looking = true;
            Look(state->database, state->owner, state->next_start, {}, read);
        }
        state->reads.push_back(read);
        read.Then(state->owner, [state, looked = !state->follows](const Result<WindowsAhead>& done) {
            const WindowsAhead& ahead = done.value;
            const int users = ahead.users.value.ChildrenCount();
            state->ended |= !ahead.window || !ahead.users.Ok() || (ahead.window->start > 0 && users == 0);
            if (looked) {
                state->looking = false;
                if (ahead.window) state->next_start = ahead.window->end + 1;
            }
            state->follows = users > 0;
            state->crowded = users > kCrowdedWindow;
            Fill(state);
        });
    }
}

}  // namespace koz
