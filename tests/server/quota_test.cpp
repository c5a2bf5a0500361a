#include <boost/json.hpp>
#include <thread>

#include "server/store/refusal.h"
#include "server/store/store.h"
#include "support/scratch_database.h"

namespace koz::server {
namespace {

namespace json = boost::json;

// An entry of the score log as the game writes it.
json::object ScoreEntry() {
    return {{"val", "-500"},
            {"room", "IhaleOnline_Oda_12345678"},
            {"proc", 2},
            {"gmc", 7},
            {"lastscore", 1250000}};
}

class QuotaTest : public OnEachEngine {
protected:
    static constexpr StoreLimits kLimits{.account_bytes = 8000, .address_bytes = 3000};

    void SetUp() override {
        OnEachEngine::SetUp();
        if (!IsSkipped())
            store_.emplace(
                sql_.emplace(Location()), clock_, [](auto&, auto&) { return false; }, kLimits);
    }

    // The refusal's code, or "ok".
    std::string Write(const Actor& actor, const std::string& path, const json::value& value) {
        try {
            store_->Write(actor, {{"set", {{path, value}}}});
            return "ok";
        } catch (const Refusal& refusal) {
            return refusal.code;
        }
    }

    // How many entries fit before the first refusal, which must be for the quota.
    int Fill(const Actor& actor, const std::string& list, const json::value& entry) {
        for (int written = 0; written < 1000; ++written) {
            const std::string outcome = Write(actor, list + "/" + std::to_string(written), entry);
            if (outcome == "ok") continue;
            EXPECT_EQ(outcome, Refusal::kQuota) << list;
            return written;
        }
        ADD_FAILURE() << list << " has no quota";
        return 0;
    }

    ManualClock clock_;
    std::optional<Sql> sql_;
    std::optional<Store> store_;
    const Actor ada_{.user_id = "ada", .address = "10.0.0.1"};
    const Actor bora_{.user_id = "bora", .address = "10.0.0.1"};
    const Actor admin_{.is_administrator = true};
};

TEST_P(QuotaTest, AnAccountStoresUpToItsQuotaOverAllItOwns) {
    const int entries = Fill(ada_, "userscorelog/ada", ScoreEntry());
    EXPECT_GT(entries, 10);
    EXPECT_EQ(Write(ada_, "userlist/ada/name", json::string(600, 'a')), Refusal::kQuota)
        << "the own record too";
    EXPECT_EQ(Write(bora_, "userscorelog/bora/0", ScoreEntry()), "ok") << "the others' own";

    EXPECT_EQ(Write(ada_, "userscorelog/ada", nullptr), "ok");
    EXPECT_EQ(Write(ada_, "userlist/ada/name", json::string(600, 'a')), "ok") << "freed";
    const int beside_the_name = Fill(ada_, "userscorelog/ada", ScoreEntry());
    EXPECT_LT(beside_the_name, entries);
    EXPECT_GT(beside_the_name, 0);

    // The administrator is never refused, but what it stores for a player counts, and what it removes too.
    EXPECT_EQ(Write(admin_, "userlist/ada/note", json::string(9000, 'x')), "ok");
    EXPECT_EQ(Write(ada_, "rewardadstimer/ada", 1), Refusal::kQuota);
    EXPECT_EQ(Write(ada_, "userscorelog/ada/0", nullptr), "ok") << "freeing room over the quota";
    EXPECT_EQ(Write(admin_, "userlist", nullptr), "ok");
    EXPECT_EQ(Write(admin_, "userscorelog", nullptr), "ok");
    EXPECT_EQ(Fill(ada_, "userscorelog/ada", ScoreEntry()), entries) << "all of it freed";
}

TEST_P(QuotaTest, ErrorReportsCountAgainstTheirSender) {
    const json::object report{{"message", json::string(300, 'm')}};
    const Actor anonymous{.address = ada_.address}, neighbour{.address = "10.0.0.10"};
    const int from_address = Fill(anonymous, "errorlist/OnConnectionFail", report);
    EXPECT_GT(from_address, 0);
    EXPECT_EQ(Write(neighbour, "errorlist/OnConnectionFail/n", report), "ok");
    EXPECT_GT(Fill(ada_, "errorlist/Mine", report), from_address) << "signed in, from the same address";

    EXPECT_EQ(Write(admin_, "errorlist/OnConnectionFail", nullptr), "ok");
    EXPECT_EQ(Write(anonymous, "errorlist/OnConnectionFail/again", report), "ok") << "freed by the removal";
    EXPECT_EQ(Write(ada_, "errorlist/Mine/more", report), Refusal::kQuota) << "another kind stays";
}

// What a player sends another counts against the sender, so that nobody can fill someone else's room.
TEST_P(QuotaTest, WhatOnePlayerSendsAnotherCountsAgainstTheSender) {
    const auto stored = [this](const std::string& owner) {
        return std::stoll(
            sql_->QueryValue("SELECT bytes FROM stored_bytes WHERE owner = ?", {owner}).value_or("0"));
    };
    const std::pair<const char*, const char*> cases[] = {
        {"friendlistrequest/bora/ada", "ada"},
        {"invites/bora/ada", "ada"},
        {"friendlistrequest/bora/unread_count", "bora"},
        {"friendlist/bora/ada", "bora"},
        {"blocklist/bora/ada", "bora"},
        {"config/variable/note", ""},
    };
    for (const auto& [path, owner] : cases) {
        const std::int64_t ada = stored("ada"), bora = stored("bora");
        ASSERT_EQ(Write(admin_, path, "a note"), "ok") << path;
        EXPECT_EQ(stored("ada") > ada, owner == std::string("ada")) << path;
        EXPECT_EQ(stored("bora") > bora, owner == std::string("bora")) << path;
    }
}

TEST_P(QuotaTest, ServersRacingForOneAccountsRoomGrantItOnce) {
    constexpr int kServers = 4;
    const auto key = [](int server, int entry) {
        return "s" + std::to_string(server) + "e" + std::to_string(1000 + entry);
    };
    const auto fill = [&](Store& store, const Actor& actor, int server) {
        int written = 0;
        for (int entry = 0;; ++entry) {
            const std::string path = "userscorelog/" + actor.user_id + "/" + key(server, entry);
            try {
                store.Write(actor, {{"set", {{path, ScoreEntry()}}}});
                ++written;
            } catch (const Refusal& refusal) {
                EXPECT_STREQ(refusal.code, Refusal::kQuota);
                return written;
            } catch (const SqlError&) {
                --entry;  // Two servers that wait for each other: one of them tries again.
            }
        }
    };
    const int alone = fill(*store_, {.user_id = "eda"}, 0);  // As long a name.
    std::atomic<int> together = 0;
    std::vector<std::jthread> servers;
    for (int server = 0; server < kServers; ++server) {
        servers.emplace_back([&, server] {
            Sql sql(Location());
            Store store(
                sql, clock_, [](auto&, auto&) { return false; }, kLimits);
            together += fill(store, ada_, server);
        });
    }
    servers.clear();
    EXPECT_EQ(together, alone);
}

KOZ_ON_EACH_ENGINE(QuotaTest);

}  // namespace
}  // namespace koz::server
