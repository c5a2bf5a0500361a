#include "server/store/store.h"

#include <boost/json/serialize.hpp>
#include <chrono>
#include <latch>
#include <thread>

#include "server/store/refusal.h"
#include "support/scratch_database.h"

namespace koz::server {
namespace {

namespace json = boost::json;
using json::parse;

const Actor kAdministrator{.is_administrator = true};

class StoreTest : public OnEachEngine {
protected:
    void SetUp() override {
        OnEachEngine::SetUp();
        if (!IsSkipped()) Restart();
    }

    void Restart() {
        store_.reset();
        store_.emplace(sql_.emplace(Location()), clock_);
    }

    // The refusal's code, or "ok".
    std::string Write(std::string_view request) {
        try {
            result_ = store_->Write(kAdministrator, parse(request).as_object());
            return "ok";
        } catch (const Refusal& refusal) {
            result_ = refusal.found;
            return refusal.code;
        }
    }

    // The keys that a query gives, joined by blanks, fetched in pages of that size.
    std::string Keys(json::object request, std::size_t page_bytes) {
        std::string keys;
        while (true) {
            json::object page = store_->Read(kAdministrator, Query::Parse(request), page_bytes);
            const json::array& children = page["children"].as_array();
            for (const json::value& child : children)
                keys += (keys.empty() ? "" : " ") + std::string(child.at(0).as_string());
            if (!page.contains("next")) return keys;
            request["after"] = page["next"];
            if (request.contains("limit"))
                request["limit"] = request["limit"].as_int64() - std::ssize(children);
        }
    }

    ManualClock clock_;
    std::optional<Sql> sql_;
    std::optional<Store> store_;
    json::value result_;
};

TEST_P(StoreTest, WritesReplaceMergeAndRemove) {
    const std::pair<const char*, const char*> steps[] = {
        {R"({"t": {"a": 1, "a b": {"c": "ığ'\"\u0000?:x", "d": true}, "gone": {}, "e": null}})",
         R"({"a": 1, "a b": {"c": "ığ'\"\u0000?:x", "d": true}})"},
        {R"({"t/a/x": 9223372036854775807, "t/a b": -9223372036854775807})",
         R"({"a": {"x": 9223372036854775807}, "a b": -9223372036854775807})"},
        {R"({"t/a/x": null, "t/a b/below": null, "t/at": {".sv": "timestamp"}})",
         R"({"a b": -9223372036854775807, "at": 1750000000000})"},
        {R"({"t": ["x", null, 1.5]})", R"({"0": "x", "2": 1.5})"},
        {R"({"t": null})", "null"},
    };
    for (const auto& [values, tree] : steps) {
        ASSERT_EQ(Write(std::string(R"({"set": )") + values + "}"), "ok") << values;
        Restart();
        EXPECT_EQ(store_->Get("t"), parse(tree)) << values;
    }
}

TEST_P(StoreTest, OneBadPartRefusesTheWholeUpdate) {
    const std::string bad_parts[] = {R"("t/": 1)",
                                     R"("t//x": 1)",
                                     R"("t/a.b": 1)",
                                     R"("t/x": {"a/b": 1})",
                                     R"("t/x": {"": 1})",
                                     R"("t/x\ty": 1)",
                                     R"("t/x": {".sv": "other"})",
                                     R"("t/x": {".sv": "timestamp", "y": 1})",
                                     R"("t/good/inner": 1)",
                                     R"("t/x": 1e999)",
                                     R"("t/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16": 1)",
                                     "\"t/" + std::string(257, 'k') + "\": 1"};
    for (const std::string& part : bad_parts) {
        EXPECT_EQ(Write(R"({"set": {"t/good": 1, )" + part + "}}"), Refusal::kInvalid) << part;
    }
    // A plain value at the root would replace everything there is.
    EXPECT_EQ(Write(R"({"set": {"": 1}})"), Refusal::kInvalid);
    EXPECT_EQ(store_->Get("t"), nullptr);
}

TEST_P(StoreTest, QueriesAgreeWithAndWithoutIndexAndPaging) {
    const json::value list = parse(R"({
        "10": {"coin": 9007199254740996}, "9": {"coin": 9007199254740995}, "9-12-2023": {"coin": -7},
        "26-11-2023": {"coin": -7.5}, "a": {"coin": 5, "name": ""}, "a-b": {"coin": 5, "name": "x"},
        "B": {"coin": "5000"}, "no": {"coin": false}, "yes": {"coin": true}, "none": {"x": 1}, "plain": 3,
        "moved": {"coin": 1}, "removed": {"coin": 2}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "9 10 26-11-2023 9-12-2023 B a a-b moved no none plain yes"},
        {R"({"start": "a", "end": "no"})", "a a-b moved no"},
        {R"({"limit": 2, "backwards": true, "end": "B"})", "B 9-12-2023"},
        {R"({"order_by": "coin"})", "none plain no yes 26-11-2023 9-12-2023 a a-b moved 9 10 B"},
        {R"({"order_by": "coin", "start": -7, "end": 5})", "9-12-2023 a a-b"},
        {R"({"order_by": "coin", "start": 9007199254740996})", "10 B"},
        {R"({"order_by": "coin", "start": 0, "limit": 3})", "a a-b moved"},
        {R"({"order_by": "coin", "start": 0, "end": 6, "limit": 2, "backwards": true})", "moved a-b"},
        {R"({"order_by": "coin", "start": false, "end": false})", "no"},
        {R"({"order_by": "name", "start": "", "end": ""})", "a"},
        {R"({"order_by": "coin", "start": 1, "end": 2})", ""},
    };
    for (const std::string path : {"userlist", "unindexed"}) {
        store_->Set(path, list);
        store_->Set(path + "/moved/coin", 6);
        store_->Set(path + "/removed", nullptr);
        for (const auto& [choice, keys] : cases) {
            json::object request = parse(choice).as_object();
            request["path"] = path;
            EXPECT_EQ(Keys(request, 1 << 20), keys) << request;
            EXPECT_EQ(Keys(request, 1), keys) << request << " in pages";
        }
    }
    // Whatever their size, pages that end just where a child ends still say where the next one begins.
    for (std::size_t page = 2; page < 600; ++page) {
        ASSERT_EQ(Keys({{"path", "userlist"}}, page), cases[0].second) << "pages of " << page << " bytes";
    }
}

// A list longer than the database hands over at once still gives each child once, in order, both ways.
TEST_P(StoreTest, AListLongerThanOneFetchGivesEachChildOnce) {
    constexpr int kEntries = 600;
    json::object list;
    std::string ascending, descending;
    for (int entry = 0; entry < kEntries; ++entry) {
        list[std::to_string(entry)] = {{"coin", entry}, {"name", "n"}};
        ascending += (entry ? " " : "") + std::to_string(entry);
        descending += (entry ? " " : "") + std::to_string(kEntries - 1 - entry);
    }
    store_->Set("userlist", list);
    const std::pair<const char*, const std::string&> cases[] = {
        {R"({})", ascending},
        {R"({"backwards": true})", descending},
        {R"({"order_by": "coin"})", ascending},
        {R"({"order_by": "coin", "backwards": true})", descending},
        {R"({"order_by": "coin", "start": 0})", ascending},
        {R"({"order_by": "coin", "start": 0, "backwards": true})", descending},
    };
    for (const auto& [choice, keys] : cases) {
        json::object request = parse(choice).as_object();
        request["path"] = "userlist";
        EXPECT_EQ(Keys(request, 1 << 20), keys) << request;
    }
}

// A position that no page gave is refused rather than guessed at, and a list without an index is sorted in
// memory, which must not cost a lot.
TEST_P(StoreTest, AQueryBeyondWhatCanBeAnsweredIsRefused) {
    json::object big;
    for (int entry = 0; entry < 70; ++entry)
        big[std::to_string(entry)] = {{"coin", json::string(16'000, 'x')}};
    store_->Set("big", big);
    const std::pair<std::string, const char*> cases[] = {
        {R"({"path": "big", "limit": 0})", Refusal::kInvalid},
        {R"({"path": "big", "after": ""})", Refusal::kInvalid},
        {R"({"path": "big", "after": "1"})", Refusal::kInvalid},
        {R"({"path": "big", "after": "1\u0000\t"})", Refusal::kInvalid},
        {R"({"path": "big", "order_by": "coin"})", Refusal::kTooLarge},
    };
    for (const auto& [request, code] : cases) {
        try {
            store_->Read(kAdministrator, Query::Parse(parse(request).as_object()), 1 << 20);
            ADD_FAILURE() << request << " was answered";
        } catch (const Refusal& refusal) {
            EXPECT_STREQ(refusal.code, code) << request;
        }
    }
}

TEST_P(StoreTest, AResentWriteIsAppliedOnceAndALateOneNever) {
    constexpr auto kRaise =
        R"({"receipt": "r1", "expect": {"n": null}, "set": {"n": 1}, "deadline": 1750000009000})";
    EXPECT_EQ(Write(kRaise), "ok");
    store_->Set("n", 50);
    clock_.Advance(20 * kSecond);
    Restart();
    store_->DropExpiredReceipts();

    EXPECT_EQ(Write(kRaise), "ok");
    EXPECT_EQ(result_, 1);
    EXPECT_EQ(Write(R"({"receipt": "r2", "set": {"n": 2}, "deadline": 1750000009000})"),
              Refusal::kUnavailable);
    EXPECT_EQ(Write(R"({"receipt": "r3", "expect": {"n": 1}, "set": {"n": 2}})"), Refusal::kConflict);
    EXPECT_EQ(result_, 50);
    EXPECT_EQ(store_->Get("n"), 50);
}

TEST_P(StoreTest, ABatchThatFailsLeavesNothingBehind) {
    EXPECT_THROW(store_->Batch([this] {
        store_->Set("a", 1);
        sql_->Execute("INSERT INTO nodes (path) VALUES (?)", {std::nullopt});
    }),
                 SqlError);
    store_->Set("b", 2);
    EXPECT_EQ(store_->Get("a"), nullptr);
    EXPECT_EQ(store_->Get("b"), 2);

    // A failure at the commit: a statement new to the connection after it was skipped, and runs next time.
    const std::string touch = "UPDATE nodes SET value = value WHERE path = ?";
    EXPECT_THROW(store_->Batch([&] {
        sql_->Defer("INSERT INTO nodes (path) VALUES (?)", {std::nullopt});
        sql_->Defer(touch, {std::string_view("c")});
    }),
                 SqlError);
    store_->Batch([&] {
        sql_->Defer(touch, {std::string_view("c")});
        store_->Set("c", 3);
    });
    EXPECT_EQ(store_->Get("c"), 3);
}

// The reads of one batch, however many fetches they take, see the database at one moment.
TEST_P(StoreTest, AReadBatchSeesOneMomentWhileAnotherServerWrites) {
    store_->Set("t/a", 1);
    Sql other_sql(Location());
    Store other(other_sql, clock_);
    sql_->Read([&] {
        EXPECT_EQ(store_->Get("t/a"), 1);
        other.Set("t/a", 2);
        EXPECT_EQ(store_->Get("t/a"), 1);
    });
    EXPECT_EQ(store_->Get("t/a"), 2);
}

TEST_P(StoreTest, OnlyANewDatabaseIsSeeded) {
    EXPECT_EQ(store_->Get("config/xm/ads_v11/android/rewarded"), "google");
    store_->Set("config/variable/randomclass", "B");
    Restart();
    EXPECT_EQ(store_->Get("config/variable/randomclass"), "B");
}

// Within a write, what was read is not read again; within a batch, each write sees what those before it set.
TEST_P(StoreTest, WritesInOneBatchSeeEachOthersChanges) {
    const Actor player{.user_id = "u1"};
    const std::pair<const char*, const char*> writes[] = {
        {R"({"expect": {"userlist/u1/coin": null}, "set": {"userlist/u1/coin": 1}})", "ok"},
        {R"({"expect": {"userlist/u1/coin": 1}, "set": {"userlist/u1": {"coin": 2, "name": "Ada"}}})", "ok"},
        {R"({"expect": {"userlist/u1/name": "Ada"}, "set": {"userlist/u1/coin": 30}})", "ok"},
        {R"({"expect": {"userlist/u1/coin": 2}, "set": {"userlist/u1/coin": 3}})", Refusal::kConflict},
        {R"({"expect": {"userlist/u1": {"coin": 30, "name": "Ada"}}, "set": {"userlist/u1/name": "Bo"}})",
         "ok"},
    };
    store_->Batch([&] {
        for (const auto& [request, outcome] : writes) {
            std::string got = "ok";
            try {
                store_->Write(player, parse(request).as_object());
            } catch (const Refusal& refusal) {
                got = refusal.code;
            }
            EXPECT_EQ(got, outcome) << request;
        }
    });
    EXPECT_EQ(store_->Get("userlist/u1"), parse(R"({"coin": 30, "name": "Bo"})"));
    const std::string record = StoredPath({"userlist", "u1"});
    EXPECT_EQ(
        sql_->QueryValue("SELECT bytes FROM stored_bytes WHERE owner = 'u1'"),
        sql_->QueryValue("SELECT SUM(LENGTH(path) + LENGTH(value)) FROM nodes WHERE path >= ? AND path < ?",
                         {record, EndOf(record)}));
}

std::size_t Leaves(const json::value& value) {
    if (!value.is_object()) return 1;
    std::size_t leaves = 0;
    for (const auto& [key, child] : value.get_object()) leaves += Leaves(child);
    return leaves;
}

// A node on the way down to a set holds no plain value once the set is made, however often a batch goes back
// and forth between setting a plain value at it, or above it, and setting below it. Each row is what one
// write sets, all in one batch; every node read afterwards holds only what the last writes left.
TEST_P(StoreTest, ABatchThatSetsAPlainValueAboveAChildAndTheChildAgainKeepsOneTree) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> writes;  // Path and value.
        std::string expected;
    };
    const std::string kManyLeaves = [] {
        std::string leaves = "{";
        for (int leaf = 0; leaf < 40; ++leaf)
            leaves += (leaf ? ", \"k" : "\"k") + std::to_string(leaf) + "\": 1";
        return leaves + "}";
    }();
    const Case cases[] = {
        {"a plain value at the node between",
         {{"a/b", R"({"x": 1})"}, {"a", "5"}, {"a/c", R"({"y": 2})"}},
         R"({"c": {"y": 2}})"},
        {"a plain value below, set from above",
         {{"a/b/c", "1"}, {"a", R"({"b": 7})"}, {"a/b/d", "2"}},
         R"({"b": {"d": 2}})"},
        {"a plain value at a leaf replaced",
         {{"a/b", "1"}, {"a/b", "2"}, {"a/b/c", "3"}},
         R"({"b": {"c": 3}})"},
        {"rows after rows",
         {{"a/b", R"({"x": 1})"}, {"a/c", R"({"x": 2, "y": 3})"}},
         R"({"b": {"x": 1}, "c": {"x": 2, "y": 3}})"},
        {"more leaves than one statement takes", {{"a/b", kManyLeaves}}, R"({"b": )" + kManyLeaves + "}"},
    };
    for (const Case& each : cases) {
        store_->Set("a", nullptr);
        store_->Batch([&] {
            for (const auto& [path, value] : each.writes) store_->Set(path, parse(value));
        });
        EXPECT_EQ(store_->Get("a"), parse(each.expected)) << each.name;
        const std::string node = StoredPath({"a"});
        EXPECT_EQ(
            sql_->QueryValue("SELECT count(*) FROM nodes WHERE path >= ? AND path < ?", {node, EndOf(node)}),
            std::to_string(Leaves(parse(each.expected))))
            << each.name << ": rows besides the leaves";
    }
}

// What one batch cleared on the way down holds for that batch alone: another server may set a plain value
// there before the next.
TEST_P(StoreTest, ANodeClearedInOneBatchIsClearedAgainAfterAnotherServerSetsIt) {
    Sql other_sql(Location());
    Store other(other_sql, clock_);
    store_->Batch([&] { store_->Set("a/b", parse(R"({"x": 1})")); });
    other.Set("a", 5);
    store_->Batch([&] { store_->Set("a/c", parse(R"({"y": 2})")); });
    EXPECT_EQ(store_->Get("a"), parse(R"({"c": {"y": 2}})"));
    EXPECT_EQ(sql_->QueryValue("SELECT count(*) FROM nodes WHERE path = ?", {StoredPath({"a"})}), "0");
}

// Each write of a batch is prepared before the first runs, as the service does: what one sets, and the
// receipt that it keeps, the next ones see all the same.
TEST_P(StoreTest, WritesPreparedTogetherSeeEachOthersChangesAndReceipts) {
    const Actor player{.user_id = "u1"};
    struct Case {
        const char* request;
        const char* outcome;
        json::value result;
    };
    const Case writes[] = {
        {R"({"receipt": "a", "expect": {"userlist/u1/coin": null}, "set": {"userlist/u1/coin": 1}})", "ok",
         1},
        {R"({"receipt": "a", "expect": {"userlist/u1/coin": null}, "set": {"userlist/u1/coin": 1}})", "ok",
         1},
        {R"({"expect": {"userlist/u1/coin": 1}, "set": {"userlist/u1/coin": 2}})", "ok", 2},
        {R"({"receipt": "b", "expect": {"userlist/u1/coin": 1}, "set": {"userlist/u1/coin": 5}})",
         Refusal::kConflict, 2},
        {R"({"receipt": "b", "expect": {"userlist/u1/coin": 2}, "set": {"userlist/u1/coin": 3}})", "ok", 3},
        {R"({"receipt": "b", "expect": {"userlist/u1/coin": 2}, "set": {"userlist/u1/coin": 3}})", "ok", 3},
    };
    store_->Batch([&] {
        for (const Case& write : writes) store_->WriteSoon(player, parse(write.request).as_object());
        for (const Case& write : writes) {
            std::string got = "ok";
            json::value result;
            try {
                result = store_->Write(player, parse(write.request).as_object());
            } catch (const Refusal& refusal) {
                got = refusal.code;
                result = refusal.found;
            }
            EXPECT_EQ(got, write.outcome) << write.request;
            EXPECT_EQ(result, write.result) << write.request;
        }
    });
    EXPECT_EQ(store_->Get("userlist/u1/coin"), 3);
}

// A batch as the server runs it: the reads and what the writes need are asked for at once, and each write's
// changes go to PostgreSQL with the commit, not ahead of a read whose value has already come.
TEST_P(StoreTest, ABatchOfReadsAndWritesWaitsForTheDatabaseTwice) {
    const auto coin = [](const std::string& player) { return "userlist/" + player + "/coin"; };
    for (const char* player : {"u1", "u2", "u3", "u4"}) store_->Set(coin(player), 10);
    const auto raise = [&](const std::string& player) {
        return json::object{
            {"receipt", "r"}, {"expect", {{coin(player), 10}}}, {"set", {{coin(player), 11}}}};
    };
    const auto read = [&](const std::string& player) {
        return store_->Read(kAdministrator, Query::Parse({{"path", coin(player)}}), 1 << 10)["value"];
    };
    const Actor first{.user_id = "u1"}, third{.user_id = "u3"};
    const std::uint64_t before = sql_->RoundTrips();
    store_->Batch([&] {
        const Path reads[] = {{"userlist", "u2", "coin"}, {"userlist", "u4", "coin"}};
        store_->ReadSoon(reads);
        store_->WriteSoon(first, raise("u1"));
        store_->WriteSoon(third, raise("u3"));
        EXPECT_EQ(store_->Write(first, raise("u1")), 11);
        EXPECT_EQ(read("u2"), 10);
        EXPECT_EQ(store_->Write(third, raise("u3")), 11);
        EXPECT_EQ(read("u4"), 10);
    });
    if (sql_->IsPostgres()) {
        EXPECT_EQ(sql_->RoundTrips() - before, 2U);
    }
    for (const char* player : {"u1", "u3"}) EXPECT_EQ(store_->Get(coin(player)), 11);
}

// A game that hears nothing sends its write again to another server while the first is still committing it.
// The second server's batch asks ahead for what the write reads, yet that waits for the first commit, and the
// write is answered from its receipt.
TEST_P(StoreTest, AWriteResentWhileAnotherServerCommitsItCountsOnce) {
    if (GetParam() == SqlEngine::Sqlite) GTEST_SKIP() << "SQLite's writers take turns whole";
    const Actor player{.user_id = "u1"};
    const json::object raise =
        parse(R"({"receipt": "r", "expect": {"userlist/u1/coin": null}, "set": {"userlist/u1/coin": 1}})")
            .as_object();
    Sql other_sql(Location());
    Store other(other_sql, clock_);
    Sql watcher(Location());
    std::string outcome;
    std::optional<std::jthread> resending;
    store_->Batch([&] {
        store_->Write(player, raise);
        resending.emplace([&] {
            other.Batch([&] {
                other.WriteSoon(player, raise);
                try {
                    outcome = json::serialize(other.Write(player, raise));
                } catch (const Refusal& refusal) {
                    outcome = refusal.code;
                }
            });
        });
        const auto start = std::chrono::steady_clock::now();
        while (!watcher.QueryValue("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND "
                                   "wait_event_type = 'Lock'") &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    resending.reset();
    EXPECT_EQ(outcome, "1");
    EXPECT_EQ(store_->Get("userlist/u1/coin"), 1);
}

// Raises a count `raises` times by compare-and-set: in the node itself, or from the node above it.
void RaiseCount(Store& store, bool from_above, int raises) {
    const auto stored = [from_above](std::int64_t count) {
        return from_above ? json::value{{"n", count}} : json::value(count);
    };
    const std::string path = from_above ? "count" : "count/n";
    for (std::int64_t seen = 0; raises > 0;) {
        try {
            store.Write(kAdministrator,
                        {{"expect", {{path, stored(seen)}}}, {"set", {{path, stored(seen + 1)}}}});
            ++seen;
            --raises;
        } catch (const Refusal& conflict) {
            seen = (from_above ? conflict.found.at("n") : conflict.found).as_int64();
        }
    }
}

TEST_P(StoreTest, ServersRacingOnOneDatabaseLoseNoChange) {
    constexpr int kServers = 4;
    constexpr int kRaises = 25;
    std::atomic<int> failed = 0;
    store_->Set("count/n", 0);
    std::vector<std::jthread> servers;
    for (int i = 0; i < kServers; ++i) {
        servers.emplace_back([this, &failed, i] {
            try {
                Sql sql(Location());
                Store store(sql, clock_);
                RaiseCount(store, i % 2 == 1, kRaises);
            } catch (const SqlError&) {
                ++failed;
            }
        });
    }
    servers.clear();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(store_->Get("count/n"), kServers * kRaises);
}

// A restart of the database, or a connection ended by its operator, costs only the batch under way.
TEST_P(StoreTest, TheBatchAfterALostConnectionOpensANewOne) {
    if (GetParam() == SqlEngine::Sqlite) GTEST_SKIP() << "a file has no connection to lose";
    store_->Set("a", 1);
    Sql(Location()).QueryValue("SELECT pg_terminate_backend(?, 10000)", {sql_->Sender()});
    EXPECT_THROW(Write(R"({"set": {"a": 2}})"), SqlError);
    EXPECT_EQ(Write(R"({"set": {"a": 3}})"), "ok");
    EXPECT_EQ(store_->Get("a"), 3);
}

// A player's own record is judged by what it holds, so each of its writes locks the whole record. Two writes
// of it meet there and wait for each other in turn; neither is given up.
TEST_P(StoreTest, ServersRaisingAPlayersOwnCoinsTakeTurns) {
    constexpr int kServers = 4;
    constexpr int kRaises = 10;
    store_->Set("userlist/u1", parse(R"({"coin": 0, "name": "Bo"})"));
    std::atomic<int> failed = 0;
    std::latch ready(kServers);
    std::vector<std::jthread> servers;
    for (int i = 0; i < kServers; ++i) {
        servers.emplace_back([this, &failed, &ready] {
            try {
                Sql sql(Location());
                Store store(sql, clock_);
                ready.arrive_and_wait();
                for (std::int64_t seen = 0, raises = kRaises; raises > 0;) {
                    try {
                        store.Write({.user_id = "u1"}, {{"expect", {{"userlist/u1/coin", seen}}},
                                                        {"set", {{"userlist/u1/coin", seen + 1}}}});
                        ++seen;
                        --raises;
                    } catch (const Refusal& conflict) {
                        seen = conflict.found.as_int64();
                    }
                }
            } catch (const SqlError&) {
                ++failed;
            }
        });
    }
    servers.clear();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(store_->Get("userlist/u1/coin"), kServers * kRaises);
}

// A node locked shared as the ancestor of one write and then written whole is held exclusively, so that
// another server's write below it waits.
TEST_P(StoreTest, AKeyHeldSharedAndThenWantedExclusivelyIsHeldExclusively) {
    if (GetParam() == SqlEngine::Sqlite) GTEST_SKIP() << "SQLite's writers take turns whole";
    const std::int64_t key = Sql::LockKey("node");
    sql_->Write([&] {
        sql_->Lock(std::span(&key, 1), std::span<const std::int64_t>());
        sql_->Lock({}, key);
        sql_->QueryValue("SELECT 1");
        EXPECT_EQ(Sql(Location())
                      .QueryValue("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND "
                                  "mode = 'ExclusiveLock' AND pid = ?",
                                  {sql_->Sender()}),
                  "1");
    });
}

// Far more locks than the database has room for.
TEST_P(StoreTest, ABatchOfManyWritesFitsTheDatabasesLocks) {
    constexpr int kWrites = 30'000;
    store_->Batch([this] {
        for (int i = 0; i < kWrites; ++i) store_->Set("many/" + std::to_string(i), i);
    });
    Sql sql(Location());
    Store(sql, clock_).Set("many/0", -1);
    EXPECT_EQ(store_->Get("many/0"), -1);
    EXPECT_EQ(store_->Get("many/" + std::to_string(kWrites - 1)), kWrites - 1);
}

// One write that needs more locks than one statement of the database can take, whether it is applied or
// refused: a refused one must not take the rest of its batch down with it.
TEST_P(StoreTest, AWriteOfManyPathsFitsTheDatabasesLocks) {
    json::object deep;
    for (int i = 0; i < 110; ++i) deep[std::to_string(i) + "/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o"] = 1;
    store_->Batch([&] {
        EXPECT_THROW(store_->Write({}, {{"set", deep}}), Refusal);
        store_->Write({.user_id = "u1"}, {{"set", {{"userlist/u1/coin", 5}}}});
    });
    EXPECT_EQ(store_->Get("userlist/u1/coin"), 5);

    json::object wide;
    for (int i = 0; i < 1'000; ++i) wide["m/" + std::to_string(i) + "/coin"] = i;
    store_->Write(kAdministrator, {{"set", wide}});
    EXPECT_EQ(store_->Get("m/999/coin"), 999);
}

TEST_P(StoreTest, ServersStartingTogetherShareOneSeededDatabase) {
    constexpr int kServers = 4;
    store_.reset();
    sql_->Execute("DROP TABLE nodes");
    sql_->Execute("DROP TABLE receipts");
    std::atomic<int> started = 0;
    std::vector<std::jthread> servers;
    for (int i = 0; i < kServers; ++i) {
        servers.emplace_back([this, &started] {
            try {
                Sql sql(Location());
                Store store(sql, clock_);
                ++started;
            } catch (const SqlError&) {
            }
        });
    }
    servers.clear();
    EXPECT_EQ(started, kServers);
    Restart();
    EXPECT_EQ(store_->Get("config/variable/randomclass"), "A");
}

KOZ_ON_EACH_ENGINE(StoreTest);

TEST(SqlTest, AnUnusableDatabaseGivesOneLineWithoutThePassword) {
    for (const char* location :
         {"postgresql://koz:hunter2@127.0.0.1:1/koz", "postgresql://koz:hunter2@[bad/koz",
          "mysql://koz:hunter2@127.0.0.1/koz", "/no/such/folder/koz.sqlite"}) {
        EXPECT_THAT([location] { Sql sql(location); },
                    testing::ThrowsMessage<SqlError>(testing::Not(testing::ContainsRegex("hunter2|\n"))));
    }
}

}  // namespace
}  // namespace koz::server
