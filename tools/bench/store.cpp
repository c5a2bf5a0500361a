/*
 * Measures coin transactions, ranking queries and a full rebuild of the ranking against real
 * server processes on one database. `Measure` fills the database directly and times bare commits
 * before a server opens it. It then starts the servers and runs the three loads one after another,
 * so that they do not slow each other. The clients are coroutines that send JSON requests over a
 * `Wire`. With more than one server, the last raises are sent again and the balances are checked
 * against the players' own counts, in that order.
 */
#include <boost/json.hpp>
#include <deque>
#include <filesystem>
#include <numeric>
#include <random>
#include <thread>

#include "bench/commands.h"
#include "bench/probe_runner.h"
#include "bench/report.h"
#include "bench/wire.h"
#include "process/server_process.h"
#include "server/store/store.h"

namespace koz::bench {
namespace {

namespace json = boost::json;
using Stopwatch = std::chrono::steady_clock;

constexpr int kClients = 100;
// The players' phones share these, so that the clients' own work does not set the pace.
constexpr int kClientThreads = 4;
constexpr int kWindowUsers = 100;
constexpr int kQueries = 2000;
constexpr int kUsersPerCommit = 10'000;
constexpr int kLowestBalance = 5000;
constexpr int kFloorCommits = 200;
constexpr int kFloorRounds = 5;
constexpr std::size_t kWholeWindowBytes = 1 << 20;

// What a frame of a 60 Hz display leaves for the game's work.
bool OverFrameBudget(double milliseconds) {
    // A frame at 60 Hz lasts 1000 / 60 = 16.7 ms. Exactly 16 ms still counts as within the budget.
    constexpr double kFrameBudgetMs = 16;
    return milliseconds > kFrameBudgetMs;
}

double SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// Every user gets another balance, in random order, so a window's records lie all over the table.
void AddUsers(const std::string& database, int users) {
    const server::SystemClock clock;
    server::Sql sql(database);
    server::Store store(sql, clock);
    // Other users would mix with the balances below and spoil the windows and ranks that are
    // checked later. One child is enough to tell.
    if (store.Read({.is_administrator = true}, {.path = {"userlist"}, .limit = 1}, 1)["children"] !=
        json::array()) {
        throw std::runtime_error("the database already has users; give the run an empty one");
    }
    std::vector<int> balances(users);
    // 10,000 users get the balances 5000 to 14,999, each once. `QueryWindows` relies on there
    // being no gaps.
    std::iota(balances.begin(), balances.end(), kLowestBalance);
    // The generator has its default seed, so the order does not change from run to run.
    std::ranges::shuffle(balances, std::mt19937());
    // 25,000 users take three batches, the last of them with 5000.
    for (int first = 0; first < users; first += kUsersPerCommit) {
        store.Batch([&] {
            for (int i = first; i < std::min(users, first + kUsersPerCommit); ++i) {
                const std::string id = "user" + std::to_string(i);
                // `fcb_coin` is the negated balance, so ascending order puts the richest user
                // first.
                store.Set("userlist/" + id, {{"fir_ids", id},
                                             {"name", "Oyuncu " + std::to_string(i)},
                                             {"coin", balances[i]},
                                             {"fcb_coin", -balances[i]},
                                             {"lastlogin", clock.Now()}});
            }
        });
    }
}

// What the database manages with no server in front and a commit for every write, in rounds of
// `kFloorCommits`: one round lasts a few hundredths of a second, and its figure swings with the machine's
// load.
std::vector<double> BareCommitsPerSecond(const std::string& database) {
    server::Sql sql(database);
    sql.Execute("CREATE TABLE bare_commits (number BIGINT)");
    std::vector<double> rates;
    for (int round = 0; round < kFloorRounds; ++round) {
        const auto start = Stopwatch::now();
        for (int i = 0; i < kFloorCommits; ++i) sql.Execute("INSERT INTO bare_commits VALUES (?)", {i});
        // The loop's whole time counts, so the rate includes the commits themselves.
        rates.push_back(kFloorCommits / SecondsSince(start));
    }
    // The servers open this database later and should not find the table there.
    sql.Execute("DROP TABLE bare_commits");
    return rates;
}

asio::awaitable<json::object> Ask(Wire& wire, const Account& account, json::object request) {
    json::object frame;
    frame["token"] = account.token;
    frame["requests"].emplace_array().emplace_back(std::move(request));
    co_await wire.Send(json::serialize(frame));
    json::object answer = json::parse(co_await wire.Receive()).as_object();
    // An error at the top of the answer ends the caller with an exception, so a refused request is
    // not counted as done.
    if (answer.contains("error")) throw std::runtime_error("the server refused: " + json::serialize(answer));
    co_return answer;
}

json::object ReadOf(const std::string& path) { return {{"op", "read"}, {"path", path}}; }

json::object RaiseOf(const std::string& path, const json::value& balance) {
    // A player without coins yet is treated as having 0, so the first raise writes 1, while
    // `expect` still holds the null that was read.
    const std::int64_t raised = (balance.is_null() ? 0 : balance.as_int64()) + 1;
    // The receipt is fixed when the request is built. Sending the stored object again repeats it,
    // which `Resend` depends on, while the next raise gets a new one.
    return {{"op", "write"},
            {"expect", {{path, balance}}},
            {"set", {{path, raised}}},
            {"receipt", std::to_string(Stopwatch::now().time_since_epoch().count())},
            {"retriable", true}};
}

json::object WindowOf(int poorest) {
    json::object request = ReadOf("userlist");
    request["order_by"] = "fcb_coin";
    // Both ends belong to the window. For a poorest balance of 5000 it runs from -5099 to -5000,
    // which is 100 users with the poorest last.
    request["start"] = 1 - poorest - kWindowUsers;
    request["end"] = -poorest;
    return request;
}

// A player's coins, changed through one of the servers.
struct Player {
    Account account;
    int port = 0;
    std::int64_t raises = 0;  // Acknowledged.
    json::object last_raise{};
    json::value last_value{};  // As the server acknowledged the last raise.
};

// Changes one player's coins as the game does, one transaction after another: read, then write if unchanged.
asio::awaitable<void> ChangeCoins(asio::io_context& io, Player& player, Stopwatch::time_point end,
                                  std::vector<double>& times_ms) {
    Wire wire(io);
    co_await wire.Open(player.port, "/db");
    const std::string path = "userlist/" + player.account.user_id + "/coin";
    // The time is checked only between transactions, so one that began before `end` is still
    // finished and counted.
    while (Stopwatch::now() < end) {
        const auto start = Stopwatch::now();
        json::object found = co_await Ask(wire, player.account, ReadOf(path));
        // The whole request is kept, with its receipt and expected balance, for `Resend` to
        // repeat.
        player.last_raise = RaiseOf(path, found["value"]);
        player.last_value = (co_await Ask(wire, player.account, player.last_raise))["value"];
        // Reached only once the write is answered. `BalancesMatch` compares this count with the
        // stored balance, so it must not run ahead of the answers.
        ++player.raises;
        times_ms.push_back(SecondsSince(start) * 1000);
    }
}

// Every player changes coins until `end`. Returns how long each transaction took.
std::vector<double> ChangeAllCoins(std::vector<Player>& players, Stopwatch::time_point end) {
    // Each context is run by one thread, so a player's coroutine never moves between threads.
    std::deque<asio::io_context> threads_io(kClientThreads);
    std::vector<std::vector<double>> times_ms(kClientThreads);
    for (std::size_t i = 0; i < players.size(); ++i) {
        asio::io_context& io = threads_io[i % kClientThreads];
        // Players on the same thread share a list of times, and no other thread touches it, so it
        // needs no lock.
        Spawn(io, ChangeCoins(io, players[i], end, times_ms[i % kClientThreads]));
    }
    std::vector<std::exception_ptr> failures(kClientThreads);
    {
        // Leaving this block joins the threads. The failures and times below may be read only
        // after that.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kClientThreads; ++i) {
            threads.emplace_back([&, i] {
                // An exception that left the thread's function would end the whole program, so it
                // is carried over to the calling thread. The other threads go on until their own
                // work ends.
                try {
                    threads_io[i].run();
                } catch (...) {
                    failures[i] = std::current_exception();
                }
            });
        }
    }
    // If several threads failed, the first in order is reported.
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    std::vector<double> all_ms;
    for (const std::vector<double>& some : times_ms) all_ms.insert(all_ms.end(), some.begin(), some.end());
    return all_ms;
}

// A client whose answer was lost sends its write again, perhaps to another server, and must get the same
// answer.
asio::awaitable<void> Resend(asio::io_context& io, const Player& player, int port, bool& answered_alike) {
    Wire wire(io);
    // Outside the `try`: failing to connect ends the run, and does not count as a different
    // answer.
    co_await wire.Open(port, "/db");
    try {
        json::object answer = co_await Ask(wire, player.account, player.last_raise);
        // Once false, the shared result stays false whatever the other players' answers are.
        answered_alike &= answer["value"] == player.last_value;  // Read as the first answer was.
    } catch (const std::runtime_error&) {
        // Network errors while asking end up here too, since Boost's `system_error` is a
        // `runtime_error`.
        answered_alike = false;  // Refused.
    }
}

// Whether each player's last raise, sent once more through the next server, is answered as the first time.
bool ResendsMatch(const std::deque<ServerProcess>& servers, const std::vector<Player>& players) {
    asio::io_context io;
    bool answered_alike = true;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Player `i` used server `i % size`, so this is another one whenever there are at least
        // two: with two servers, player 3 used server 1 and now asks server 0.
        const int port = servers[(i + 1) % servers.size()].Port();
        // A player without an acknowledged raise has no answer to compare with.
        if (players[i].raises > 0) Spawn(io, Resend(io, players[i], port, answered_alike));
    }
    io.run();
    return answered_alike;
}

// Whether the servers together have applied each acknowledged raise once: no more, no fewer.
bool BalancesMatch(const std::string& database, const std::vector<Player>& players) {
    const server::SystemClock clock;
    server::Sql sql(database);
    server::Store store(sql, clock);
    return std::ranges::all_of(players, [&store](const Player& player) {
        const json::value coin = store.Get("userlist/" + player.account.user_id + "/coin");
        // The players start without coins and gain one with each raise, so the balance itself is
        // the number of raises applied.
        return (coin.is_null() ? 0 : coin.as_int64()) == player.raises;
    });
}

asio::awaitable<void> QueryWindows(asio::io_context& io, int port, Account administrator, int users,
                                   std::vector<double>& times_ms) {
    Wire wire(io);
    co_await wire.Open(port, "/db");
    std::mt19937 random;
    // The highest start still leaves a full window: with 10,000 users it is 14,900, and that
    // window ends at 14,999. Fewer users than a window would turn the range around, which is why
    // `Measure` refuses them.
    std::uniform_int_distribution poorest(kLowestBalance, kLowestBalance + users - kWindowUsers);
    for (int i = 0; i < kQueries; ++i) {
        const auto start = Stopwatch::now();
        json::object window = co_await Ask(wire, administrator, WindowOf(poorest(random)));
        times_ms.push_back(SecondsSince(start) * 1000);
        // A short answer would make the query look faster than it is.
        if (window["children"].as_array().size() != kWindowUsers)
            throw std::runtime_error("a window is incomplete");
    }
}

// The console's own job, in the real game. It counts only when the poorest user has got the last rank.
Samples RebuildRanking(const ServerProcess& server, const Account& administrator, const std::string& database,
                       int users) {
    Samples samples;
    // Fills `samples` with lists of figures, which `Measure` looks up by name.
    RunProbe(samples, KOZ_CONSOLE_PROBE_PATH, {server.Url(), administrator.email, administrator.password});

    const server::SystemClock clock;
    server::Sql sql(database);
    server::Store store(sql, clock);
    json::object poorest = store.Read({.is_administrator = true},
                                      server::Query::Parse(WindowOf(kLowestBalance)), kWholeWindowBytes);
    // The window starting at the lowest balance lists its users richest first, so the last child
    // is the poorest user of all. A child's first element is its id.
    const std::string id(poorest["children"].as_array().back().at(0).as_string());
    // Ranks count from 1, so with 10,000 users the poorest must have rank 10,000.
    if (store.Get("worldallranknew/" + id + "/rank") != users || store.Get("worldtopnew").is_null())
        throw std::runtime_error("the ranking is incomplete");
    return samples;
}

// Each in a folder and a region of its own.
std::deque<ServerProcess> StartServers(const std::filesystem::path& folder, const std::string& settings,
                                       int count) {
    std::deque<ServerProcess> servers;
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path own = folder / ("server" + std::to_string(i));
        // The folder has to exist before the server is started in it.
        std::filesystem::create_directories(own);
        servers.emplace_back(own, settings + "\nregion = r" + std::to_string(i));
    }
    return servers;
}

void Describe(options::options_description& description) {
    AddCount(description, "users", 10'000, "user records in the database");
    AddCount(description, "seconds", 5, "how long the coins change");
    AddCount(description, "servers", 1, "servers on the one database, sharing the clients");
    description.add_options()("database", options::value<std::string>()->value_name("URL"),
                              "an empty PostgreSQL database in place of SQLite");
}

void Measure(const options::variables_map& arguments) {
    const int users = arguments["users"].as<int>();
    if (users < kWindowUsers)
        throw options::error("--users must be at least " + std::to_string(kWindowUsers));
    // Declared before the servers, so it is destroyed after they are.
    const TemporaryFolder folder;
    const std::string database = arguments.contains("database") ? arguments["database"].as<std::string>()
                                                                : (folder.Path() / "koz.sqlite").string();
    AddUsers(database, users);
    const std::vector<double> floor = BareCommitsPerSecond(database);

    const std::string settings =
        ServerProcess::kCheapAccounts + ("limits.frames_per_second = 1000000\ndatabase = " + database);
    // The administrator's id is known only once the account exists, but the servers take it as a
    // setting when they start. This server is a temporary that lives just long enough to create
    // the account, and ends before the others start on the same database.
    const Account administrator =
        CreateAccount(ServerProcess(folder.Path(), settings).Port(), "administrator");
    const std::deque<ServerProcess> servers =
        StartServers(folder.Path(), settings + "\nadministrator = " + administrator.user_id,
                     arguments["servers"].as<int>());
    const ServerProcess& first = servers.front();
    std::vector<Player> players;
    for (int i = 0; i < kClients; ++i) {
        // The clients are dealt out in turn: with three servers, server 0 gets clients 0, 3, 6 and
        // so on.
        const int port = servers[i % servers.size()].Port();
        players.push_back({CreateAccount(port, "player" + std::to_string(i)), port});
    }

    asio::io_context io;
    std::vector<double> query_ms;
    Spawn(io, QueryWindows(io, first.Port(), administrator, users, query_ms));
    io.run();

    const auto start = Stopwatch::now();
    const std::vector<double> transaction_ms =
        ChangeAllCoins(players, start + std::chrono::seconds(arguments["seconds"].as<int>()));
    // Divides by the time that really passed, because the last transactions may finish after the
    // planned end.
    const double rate = static_cast<double>(transaction_ms.size()) / SecondsSince(start);

    const Samples rebuild = RebuildRanking(first, administrator, database, users);

    Report report;
    report.Add("users", users, "records in the database");
    report.Add("tx_per_s", rate, "durable coin transactions from 100 clients");
    report.Add("tx_p99_ms", Percentile(transaction_ms, 0.99), "one transaction: its read and its write");
    // The median of the five rounds, so one slow round does not change it much.
    report.Add("floor_tx_per_s", Percentile(floor, 0.5), "the bare database, committing one row at a time");
    report.Add("floor_first_round_tx_per_s", floor.front(),
               "the same in its first round of 200 commits alone");
    report.Add("query_ms", Percentile(query_ms, 0.5), "a ranking window of 100 users, median");
    report.Add("rebuild_s", rebuild.at("rebuild_s").front(), "the console ranks every user");
    const std::vector<double>& work_ms = rebuild.at("frame_work_ms");
    report.Add("rebuild_frame_p99_ms", Percentile(work_ms, 0.99),
               "the game's work for one frame meanwhile, all of its main thread");
    report.Add("rebuild_frames_over_16ms",
               static_cast<double>(std::ranges::count_if(work_ms, OverFrameBudget)),
               "frames whose work took more than 16 ms");
    // A high figure above with a low one here means that the main thread was waiting or not
    // scheduled, and not computing.
    report.Add("rebuild_frame_cpu_p99_ms", Percentile(rebuild.at("frame_cpu_ms"), 0.99),
               "the same work in the main thread's processor time, without other programs' turns");
    report.Add("rebuild_frame_interval_p99_ms", Percentile(rebuild.at("frame_interval_ms"), 0.99),
               "from one frame to the next, as the window's 16 ms timer paces them");
    if (servers.size() > 1) {
        report.Add("servers", static_cast<double>(servers.size()), "on the one database");
        // This comes before the balances are checked: if a resend were applied a second time, the
        // balance would then exceed the player's count.
        report.AddFlag("resends_match", ResendsMatch(servers, players),
                       "each last raise, sent again through another server, answers as before");
        report.AddFlag("balances_match", BalancesMatch(database, players),
                       "every balance equals its count of acknowledged raises");
    }
    report.Print();
}

}  // namespace

const Command kStore{"store", "coin transactions and the ranking against the real server", Describe, Measure};

}  // namespace koz::bench
