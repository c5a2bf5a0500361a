/*
 * Measures how long a move takes to reach the members of its table while many tables play at once.
 * `Load` seats the players, lets each table make one move a second for a fixed number of seconds
 * and notes when each member gets it. It runs on one thread, so its coroutines share their state
 * without locks. The same load goes first through the real server and then through a bare relay,
 * whose delay is the floor to compare with. How a player reaches a table is the one step that
 * differs, and it is passed in as a `Seating`.
 */
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/json.hpp>
#include <charconv>
#include <deque>

#include "bench/bare_relay.h"
#include "bench/commands.h"
#include "bench/report.h"
#include "bench/wire.h"
#include "process/server_process.h"
#include "server/edge/serve.h"

namespace koz::bench {
namespace {

namespace json = boost::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kSeats = 4;
constexpr int kCardsInDeal = 52;
constexpr int kHistorySlots = 12;
constexpr int kTablesSeatedAtOnce = 50;
constexpr auto kTimeToSeat = 120s;
constexpr auto kTimeToArrive = 3s;
// `Listen` reads the number right after these characters, so a digit must follow the colon
// directly.
constexpr std::string_view kSequenceKey = R"("H":)";

// A card played, with the keys that the game writes for one.
std::string Move(int number) {
    // Move 13 gets slot 13 % 12 + 1 = 2, so it writes `SR2` and overwrites what move 1 wrote
    // there.
    const std::string slot = std::to_string(number % kHistorySlots + 1);
    const json::object changes{{"H", number},
                               {"st", 1750000000.125 + number},
                               {"sp", 0},
                               {"SR", number % kHistorySlots + 1},
                               {"SR" + slot, R"({"S":41,"P":"0","V":"user3_2_12","U":"3"})"},
                               {"X" + std::to_string(number % kCardsInDeal), "user3_2_12"},
                               {"T", number % kSeats + 1}};
    // Each move expects the number before it, so the moves of a table form a chain; move 0 expects
    // the -1 that `Join` sets. `set` has to stay ahead of `expect`: `Listen` takes the first "H"
    // in a frame, and in a frame passed on unchanged that must be this move's number.
    return json::serialize(
        json::object{{"op", "room_set"}, {"set", changes}, {"expect", {{"H", number - 1}}}});
}

// Brings one player to a table.
using Seating = std::function<asio::awaitable<void>(Wire&, int table, int seat)>;

// The very next frame is taken as the answer, so nothing else may be receiving on the wire yet.
asio::awaitable<void> Ask(Wire& wire, json::object request, std::string_view expected) {
    co_await wire.Send(json::serialize(request));
    const std::string_view answer = co_await wire.Receive();
    if (answer.find(expected) == answer.npos) throw std::runtime_error("refused: " + std::string(answer));
}

json::object Hello(const Account& account) {
    return {{"op", "hello"}, {"user", account.user_id}, {"token", account.token}, {"version", "bench"}};
}

// The room is named after the table's number, which is how four separate connections meet in one
// room.
json::object Join(const Account& account, int table) {
    const json::object player{
        {"UserStayNumber", 1}, {"R", 3}, {"C", 25000}, {"F", 0}, {"G", account.user_id}};
    return {{"op", "join_or_create"}, {"room", std::to_string(table)}, {"lobby", "ihale"},
            {"scene", "IhaleOnline"}, {"max_players", kSeats},         {"lobby_keys", json::array()},
            {"nickname", "Misafir"},  {"properties", {{"H", -1}}},     {"player", player}};
}

asio::awaitable<void> SeatAtServer(Wire& wire, int port, const Account& account, int table) {
    co_await wire.Open(port, "/rooms");
    co_await Ask(wire, Hello(account), "welcome");
    co_await Ask(wire, Join(account, table), "joined");
}

asio::awaitable<void> SeatAtRelay(Wire& wire, int port, int table) {
    co_await wire.Open(port, "/");
    co_await wire.Send(std::to_string(table));
    // The content does not matter. The wait makes sure that the relay has answered before the
    // player counts as seated.
    co_await wire.Receive();
}

// Tables of four, each at its own moment of the second. There one player moves and the others ping.
class Load {
public:
    Load(int tables, int moves, Seating seating)
        : seating_(std::move(seating)),
          moves_(moves),
          sent_at_(tables, std::vector<Clock::time_point>(moves)) {}

    void Run() {
        // Each worker seats one table after another, so at most fifty tables are being seated at a
        // time.
        for (int worker = 0; worker < kTablesSeatedAtOnce; ++worker) Spawn(io_, SeatTables());
        // Returns early when the last table is seated, because `SeatTables` then stops the
        // context.
        io_.run_for(kTimeToSeat);
        if (seated_ < Tables()) throw std::runtime_error("the players could not be seated in time");
        // Moves begin at the next whole second: 3.4 s after the epoch gives 4.
        first_move_second_ = static_cast<int>((Clock::now() - epoch_) / 1s) + 1;
        // A stopped context would return from the next run at once.
        io_.restart();
        // With a first second of 4 and 5 moves, the last move belongs to second 8 and leaves
        // before 9, as tables start up to a second apart. The run then ends at 12, three seconds
        // later.
        io_.run_until(epoch_ + (*first_move_second_ + moves_) * 1s + kTimeToArrive);
    }

    const std::vector<double>& LatenciesMs() const { return latencies_ms_; }
    // The sender counts as a receiver too: 250 tables with 5 moves should give 250 * 5 * 4 = 5000
    // arrivals.
    double Lost() const {
        return 1.0 * Tables() * moves_ * kSeats - static_cast<double>(latencies_ms_.size());
    }

private:
    int Tables() const { return static_cast<int>(sent_at_.size()); }

    asio::awaitable<void> SeatTables() {
        while (next_table_ < Tables()) {
            // Nothing suspends between the check and this line, so no two workers take the same
            // table.
            const int table = next_table_++;
            for (int seat = 0; seat < kSeats; ++seat) {
                // The coroutines keep references to their wires, and a deque leaves its elements
                // in place when it grows at the end.
                Wire& wire = wires_.emplace_back(io_);
                co_await seating_(wire, table, seat);
                // From here one coroutine receives and one sends on this wire. Seating does both,
                // so it must be finished first.
                Spawn(io_, Listen(wire, table));
                Spawn(io_, Talk(wire, table, seat));
            }
            if (++seated_ == Tables()) io_.stop();
        }
    }

    asio::awaitable<void> Talk(Wire& wire, int table, int seat) {
        // Spreads the tables over the second: of 250 tables, number 125 acts half a second after
        // number 0.
        const Clock::time_point start = epoch_ + Clock::duration(1s) * table / Tables();
        asio::steady_timer timer(io_);
        for (int second = static_cast<int>((Clock::now() - epoch_) / 1s) + 1;; ++second) {
            // The time is counted from `start` and not from the last wake-up, so a late wake-up
            // does not shift the later ones.
            timer.expires_at(start + second * 1s);
            co_await timer.async_wait(asio::use_awaitable);
            // Until `Run` has set the first second this is -1, and the player only pings. The loop
            // has no end of its own; it stops when `Run` stops running the context.
            const int move = first_move_second_ ? second - *first_move_second_ : -1;
            // The seats take turns: move 6 belongs to seat 6 % 4 = 2.
            const bool moves = move >= 0 && move < moves_ && move % kSeats == seat;
            std::string frame = moves ? Move(move) : std::string(kPing);
            // Taken after the frame is built and before it is sent, so the delay includes the
            // write but not the making of the text.
            if (moves) sent_at_[table][move] = Clock::now();
            co_await wire.Send(std::move(frame));
        }
    }

    // A move that arrives twice counts once, so that it cannot make up for one that another member lacks.
    asio::awaitable<void> Listen(Wire& wire, int table) {
        std::vector<bool> received(moves_);
        for (;;) {
            const std::string_view frame = co_await wire.Receive();
            const std::size_t key = frame.find(kSequenceKey);
            // Frames without a move number do not concern the measurement.
            if (key == frame.npos) continue;
            std::size_t move = 0;
            std::from_chars(frame.data() + key + kSequenceKey.size(), frame.data() + frame.size(), move);
            // `at` throws for a number beyond the planned moves, which ends the run with an error.
            if (received.at(move)) continue;
            received[move] = true;
            latencies_ms_.push_back((Clock::now() - sent_at_[table].at(move)) / 1.0ms);
        }
    }

    // Declared before the wires, which are built on it and must be destroyed before it.
    asio::io_context io_{1};
    Seating seating_;
    int moves_;
    std::vector<std::vector<Clock::time_point>> sent_at_;
    std::deque<Wire> wires_;
    Clock::time_point epoch_ = Clock::now();
    int next_table_ = 0;
    int seated_ = 0;
    // Empty while players are still being seated.
    std::optional<int> first_move_second_;
    std::vector<double> latencies_ms_;
};

void MeasureServer(int tables, int seconds, Report& report) {
    const TemporaryFolder folder;
    const std::string room_for_all = "limits.connections = 10000000\nlimits.players = 10000000\n";
    ServerProcess server(folder.Path(), ServerProcess::kCheapAccounts + room_for_all);
    // One user may sit in many rooms, so four accounts fill every table.
    std::vector<Account> accounts;
    for (int seat = 0; seat < kSeats; ++seat) {
        accounts.push_back(CreateAccount(server.Port(), "seat" + std::to_string(seat)));
    }
    // Read after the accounts exist and before anyone connects, so the growth covers the seated
    // players and their play.
    const long idle_kb = server.ResidentKb();
    Load load(tables, seconds, [&](Wire& wire, int table, int seat) {
        return SeatAtServer(wire, server.Port(), accounts[seat], table);
    });
    load.Run();
    report.Add("lost", load.Lost(), "moves that a member of the table never received");
    report.Add("p50_ms", Percentile(load.LatenciesMs(), 0.5), "from sending a move to a member having it");
    report.Add("p99_ms", Percentile(load.LatenciesMs(), 0.99), "the same, 99th percentile");
    // `load` is still alive here, so its connections are open while the memory is read.
    report.Add("kb_per_player", static_cast<double>(server.ResidentKb() - idle_kb) / (tables * kSeats),
               "growth of the server's resident memory");
}

void MeasureFloor(int tables, int seconds, Report& report) {
    ChildProcess relay(RunBareRelay);
    // The first line that the relay prints is its port.
    const int port = std::stoi(relay.ReadLine());
    Load load(tables, seconds, [port](Wire& wire, int table, int) { return SeatAtRelay(wire, port, table); });
    load.Run();
    report.Add("floor_p50_ms", Percentile(load.LatenciesMs(), 0.5), "the same load through a bare relay");
    report.Add("floor_p99_ms", Percentile(load.LatenciesMs(), 0.99), "the same, 99th percentile");
}

void Describe(options::options_description& description) {
    AddCount(description, "players", 1000, "players, rounded up to tables of four");
    AddCount(description, "seconds", 5, "seconds of play, with one move a second at every table");
}

void Measure(const options::variables_map& arguments) {
    // Rounds up: 1000 players give 999 / 4 + 1 = 250 tables, and 1001 give 251, which is 1004
    // players.
    const int tables = (arguments["players"].as<int>() - 1) / kSeats + 1;
    const int seconds = arguments["seconds"].as<int>();
    // Each player takes a socket in this process, so this comes before either load.
    server::RaiseOpenFileLimit();
    Report report;
    report.Add("players", tables * kSeats, "on real sockets to the real koz-server");
    MeasureServer(tables, seconds, report);
    // The server and its load were local to the call above, so they are gone before the relay
    // starts.
    MeasureFloor(tables, seconds, report);
    report.Print();
}

}  // namespace

const Command kRooms{"rooms", "the delay and memory of many tables playing at once", Describe, Measure};

}  // namespace koz::bench
