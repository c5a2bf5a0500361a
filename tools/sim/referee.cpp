/*
 * Judges a simulated run by what the clients show, and counts what goes wrong in Tally, where any
 * failure ends the run in PlayOnline. A scene that loads starts a fresh watch on its player and,
 * at a table, listens to the step queue of that session. Each step applied there is compared with
 * the table that the first client to apply it in that room held. Update runs after each glance: it
 * sets the clock that all log lines and limits use, notes lost connections and results, and then
 * fails whoever has been in one situation for too long.
 */
#include "sim/referee.h"

#include <ostream>

#include "online_table/game_controller_online.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz::sim {
namespace {

// No waiting time exceeds infinity, so CheckProgress never fails a situation with this limit.
constexpr double kForever = std::numeric_limits<double>::infinity();
// A few round trips on the slowest network, or one time-out.
constexpr double kPrompt = 20;
constexpr double kLongestStep = 45;  // A countdown of 30 s. The session itself gives up later than this.
// Runs only while the person is willing to play. One who still thinks or idles has Plays unset and
// counts as "playing", and the change to "making its move" starts the time afresh.
constexpr double kMove = 14;
constexpr double kRejoin = 40;        // 25 s of tries, and the last one let finish.
constexpr double kLobbyErrand = 120;  // Signing in takes a dozen round trips.
constexpr double kBetweenResults = 4 * 3600;

QString TextOf(const XRpcProc& step) {
    // The number printed is one less than the Id by which tables_ files the step: Id 5 reads "step
    // 4".
    return QString("step %1 (%2 %3)")
        .arg(step.Id - 1)
        .arg(static_cast<int>(step.ProccesNumber))
        .arg(step.Value);
}

// The lines of one table's text that the other's lacks, numbered from the top.
QString Differences(const QString& text, const QString& other) {
    const QStringList lines = text.split('\n');
    const QStringList others = other.split('\n');
    QStringList different;
    // Lines are matched by position, so one inserted line makes those after it differ too: "a, b"
    // against "x, a, b" gives "0: a" and "1: b". Lines that only the other text has are missed
    // here, which is why OnApplied asks in both directions.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i >= others.size() || lines[i] != others[i]) different << QString("%1: %2").arg(i).arg(lines[i]);
    }
    return different.join('\n');
}

// Whom a client sees in the room, in which seat, and whose connection it sees away.
QString PlayersSeen(const Room& room) {
    // Player 3 in seat 1 with its connection away reads "3:1 away". OnApplied compares the whole
    // text, so the order of the players counts as well.
    QStringList seen;
    for (const RoomPlayer& player : room.players) {
        seen << QString("%1:%2%3")
                    .arg(player.number)
                    .arg(player.properties.value(player_key::kSeat).toInt())
                    .arg(player.inactive ? " away" : "");
    }
    return seen.join(", ");
}

}  // namespace

Referee::Referee(Party& party, const OnlineSetup& setup, std::ostream& log)
    : party_(party),
      setup_(setup),
      log_(log),
      start_(party.GetWorld().Server().Now()),
      watches_(setup.players) {
    // Every player must have arrived in the party before the referee is made, since each one's
    // engine is reached here.
    for (int player = 0; player < setup.players; ++player) {
        party[player].Phone.GetEngine().SceneLoaded.Listen(
            this, [this, player](const QString&) { OnSceneLoaded(player); });
    }
}

// `count` is one of the failure counters of Tally. The line is logged even without tracing, and
// players are numbered from 1 in it.
void Referee::Fail(int& count, int player, const QString& what) {
    ++count;
    log_ << QString("%1 s, player %2: %3\n")
                .arg(Tally.seconds, 0, 'f', 2)
                .arg(player + 1)
                .arg(what)
                .toStdString();
}

void Referee::Trace(int player, const QString& what) const {
    if (!setup_.trace) return;
    log_ << QString("%1 p%2 %3\n").arg(Tally.seconds, 9, 'f', 2).arg(player + 1).arg(what).toStdString();
}

void Referee::OnSceneLoaded(int player) {
    const OnlinePlayer& person = party_[player];
    Watch& watch = watches_[player];
    Trace(player, "opens " + person.Phone.Scene() + " " + person.Session()->CurrentRoom().name);
    // Must come before the watch is replaced, because it reads what was noted at the table just
    // left: the messages read and whether the player chose to go.
    if (watch.at_table) OnReturn(player);
    watch = {.since = Tally.seconds, .at_table = person.Table() != nullptr};
    if (!watch.at_table) return;

    StepQueue& queue = person.Session()->Queue;
    queue.Applied.Listen(this, [this, player](const XRpcProc& step) { OnApplied(player, step); });
    const auto trace_idling = [this, player, &person](const Properties& change) {
        if (change[room_key::ForcedFor] == person.Table()->NetWorkUserID)
            Trace(player, "lets the clock move");
    };
    person.Session()->Rooms.RoomPropertiesChanged.Listen(person.Session(), trace_idling);
    queue.Refused.Listen(this, [this, player](const XRpcProc& step) {
        Fail(Tally.diverged, player, "refuses " + TextOf(step));
    });
}

void Referee::OnReturn(int player) {
    const OnlinePlayer& person = party_[player];
    const Watch& watch = watches_[player];
    const QString message = person.Session()->Modal->IsActive() ? person.Phone.Text("StatusText") : QString();
    Trace(player, "reads: " + message);
    // CountEvents stops moving messages_read once the room is left, so a longer list means that
    // something was said on the way out. With 3 read and 4 in the list, the fourth stands in for
    // an empty modal.
    const bool read_one = person.Messages.size() > watch.messages_read;
    const QString told = message.isEmpty() && read_one ? person.Messages.back() : message;
    // A remembered account signs in again as the lobby opens, and the progress of that covers the message.
    const bool covered = person.Provider != LoginProvider::Guest && !message.isEmpty() &&
                         !person.Session()->Rooms.IsConnected() &&
                         !person.Phone.Shown("ClosedButtonProgressBar");
    // A broken table fails even a player who wanted to leave; the branches below excuse such a
    // player.
    if (message == lobby_message::TextOf(lobby_message::TableBroken)) {
        Fail(Tally.stalled, player, "gave its table up");
    } else if (covered && !watch.chose_to_leave) {
        if (const QString why = ExplainReturn ? ExplainReturn(player, {}) : QString(); !why.isEmpty())
            Fail(Tally.stalled, player, why);
    } else if (!watch.chose_to_leave && told.isEmpty()) {
        Fail(Tally.stalled, player, "is back in the lobby without a word");
    } else if (!watch.chose_to_leave && ExplainReturn) {
        // ExplainReturn answers with a complaint, and an empty answer means that the return is
        // accounted for.
        if (const QString why = ExplainReturn(player, told); !why.isEmpty()) Fail(Tally.stalled, player, why);
    }
}

void Referee::OnApplied(int player, const XRpcProc& step) {
    const OnlinePlayer& person = party_[player];
    Watch& watch = watches_[player];
    // Progress at the table restarts the time limit, even if the situation keeps its name.
    watch.since = Tally.seconds;
    Trace(player, "applies " + TextOf(step));

    StepSeen.Emit(player, step);
    const TableSnapshot table = SnapshotOf(*person.Table());
    // A snapshot without seats does not replace the last one that had them, which CountEvents
    // hands out with the result.
    if (!table.seats.empty()) {
        watch.last_table = table;
        TableSeen.Emit(player, table);
    }
    const Seen seen{table, PlayersSeen(person.Session()->CurrentRoom())};
    // The first client to get here files its table, and later ones leave that entry as it is.
    // Three clients applying one step add 1 to steps and 2 to compared.
    const auto [first, is_new] = tables_.try_emplace({person.Session()->CustomRoomName, step.Id}, seen);
    ++(is_new ? Tally.steps : Tally.compared);
    const TableSnapshot& other = first->second.table;
    // Who is a robot or away depends on when the news of the room's players came, but not on anything else.
    const bool same_news = seen.players == first->second.players;
    if (table != other || (same_news && !table.SameMarks(other))) {
        Fail(Tally.diverged, player,
             QString("after %1 holds\n%2\nwhere another held\n%3")
                 .arg(TextOf(step), Differences(table.ToText(), other.ToText()),
                      Differences(other.ToText(), table.ToText())));
    }
}

void Referee::Update() {
    // Comes first, since the checks below, and Habits on its next update, read the time from
    // Tally. The server counts in milliseconds.
    Tally.seconds = static_cast<double>(party_.GetWorld().Server().Now() - start_) / 1000;
    for (int player = 0; player < setup_.players; ++player) {
        // Before CheckProgress, which needs the current value of `rejoining` to treat a cut
        // network rightly.
        if (watches_[player].at_table) CountEvents(player);
        CheckProgress(player);
    }
    if (Tally.seconds - last_result_ > kBetweenResults) Fail(Tally.stalled, 0, "no match comes to an end");
}

void Referee::CountEvents(int player) {
    const OnlinePlayer& person = party_[player];
    const MyServer& session = *person.Session();
    Watch& watch = watches_[player];
    // Once wanted, leaving stays noted until the next scene, whatever becomes of WantsOut
    // meanwhile.
    watch.chose_to_leave |= person.WantsOut;
    if (!session.Exit.HasLeftRoom) watch.messages_read = person.Messages.size();

    const bool rejoining = session.Rejoin.TryReConnection;
    // Only changes count. A connection lost and regained adds a drop and a rejoin; one that ends
    // with the room left adds the drop alone.
    if (std::exchange(watch.rejoining, rejoining) != rejoining) {
        Tally.drops += rejoining;
        Tally.rejoins += !rejoining && !session.Exit.HasLeftRoom;
    }
    const bool in_match = session.Table->IsUserReady;
    if (std::exchange(watch.in_match, in_match) && !in_match) {
        ResultSeen.Emit(player, watch.last_table);
        // Every client at the table reports the end, but the set takes each pair of room and game
        // count once, so four clients that agree on the count add one match.
        Tally.matches += results_.emplace(session.CustomRoomName, session.Table->CustomMyGameCount).second;
        last_result_ = Tally.seconds;
    }
}

void Referee::CheckProgress(int player) {
    const OnlinePlayer& person = party_[player];
    Watch& watch = watches_[player];
    const Situation now = SituationOf(person);
    // Compared as text, not as pointers.
    if (std::string_view(now.name) != watch.situation.name) {
        Trace(player, QString("is ") + now.name);
        watch.situation = now;
        watch.since = Tally.seconds;
    }
    // A cut that the client has not noticed yet is not held against it. Once it tries to rejoin,
    // the limit for rejoining runs.
    if (person.Phone.GetNetwork().IsCut() && !watch.rejoining) watch.since = Tally.seconds;
    if (Tally.seconds - watch.since <= now.limit) return;
    const QString modal = person.Session()->Modal->IsActive() ? person.Phone.Text("StatusText") : "nothing";
    Fail(Tally.stalled, player,
         QString("has been %1 for %2 s; its modal says %3").arg(now.name).arg(now.limit).arg(modal));
}

// The first case that fits decides, so the order matters: a player who has left the room while
// still marked as rejoining is "leaving" and gets 20 s, not 40.
Referee::Situation Referee::SituationOf(const OnlinePlayer& player) const {
    const MyServer& session = *player.Session();
    if (!player.Table()) {
        if (!session.Rooms.IsConnected()) return {"signing in", kLobbyErrand};
        if (player.Wish) return {"looking for a room", kLobbyErrand};
        return player.RestsInLobby() ? Situation{"resting", kForever}
                                     : Situation{"busy in the lobby", kLobbyErrand};
    }
    if (session.Exit.HasLeftRoom) return {"leaving", kPrompt};
    if (session.Rejoin.TryReConnection) return {"rejoining", kRejoin};
    if (!player.IsSeated()) return {"sitting down", kLongestStep};
    if (player.WantsOut) return {"asking to leave", kLobbyErrand};
    if (IsWaiting(session.Clock->NowProccess)) return WaitingSituation(session);
    // Or the clock would hide a screen on which the move cannot be made.
    if (player.Plays && player.HasTurn()) return {"making its move", kMove};
    return {"playing", kLongestStep};
}

Referee::Situation Referee::WaitingSituation(const MyServer& session) const {
    const Room& room = session.CurrentRoom();
    const auto is_ready = [](const RoomPlayer& player) { return Is(player, Readiness::Ready); };
    // The player's own answer is looked at before the others' and before the room's size: in a
    // full room, one who has not answered gets 45 s, not the 20 s of a table about to start.
    if (!is_ready(session.Me())) return {"deciding to play", kLongestStep};
    // Whoever is not ready answers, leaves or is timed out of the room, and only then can another come.
    if (!std::ranges::all_of(room.players, is_ready)) return {"waiting for an answer", 2 * kLobbyErrand};
    if (!setup_.kind.custom || IsFull(room)) return {"about to start", kPrompt};
    // An open custom room may wait without limit here; it is Habits that loses patience with it.
    return room.open ? Situation{"waiting for players", kForever} : Situation{"in a closed room", kPrompt};
}

}  // namespace koz::sim
