/*
 * Opens two AccountTables on one database through separate connections and checks, on each engine,
 * that what one writes the other sees.
 */
#include "server/accounts/account_tables.h"

#include "support/scratch_database.h"

namespace koz::server {
namespace {

using AccountTablesTest = OnEachEngine;
KOZ_ON_EACH_ENGINE(AccountTablesTest);

TEST_P(AccountTablesTest, ServersOnOneDatabaseShareAccountsAndSessions) {
    Sql one_sql(Location()), other_sql(Location());
    AccountTables one(one_sql), other(other_sql);
    // The length is given because the subject contains a zero byte, which would otherwise end the
    // string.
    const Identity awkward{"facebook.com", std::string("7'\0;", 4)};

    EXPECT_TRUE(one.Add(awkward, {"ada", ""}));
    EXPECT_FALSE(other.Add(awkward, {"bob", ""}));
    // Ada already has an identity from this provider; one from another provider is accepted next.
    EXPECT_FALSE(other.Add({"facebook.com", "8"}, {"ada", ""}));
    EXPECT_TRUE(other.Add({"password", "ada@koz.test"}, {"ada", "hash"}));
    EXPECT_EQ(one.ProvidersOf("ada"), (std::vector<std::string>{"facebook.com", "password"}));
    EXPECT_TRUE(other.IsLinked("ada", awkward.provider, awkward.subject));
    EXPECT_FALSE(other.IsLinked("bob", awkward.provider, awkward.subject));

    const Millis now = ManualClock::kStart;
    const std::string token = one.OpenSession("ada", now, kSecond);
    EXPECT_EQ(other.UserOfSession(token, now), "ada");
    // The session is already over at the exact moment its second is up.
    EXPECT_EQ(other.UserOfSession(token, now + kSecond), std::nullopt);
    other.CloseSession(token);
    EXPECT_EQ(one.UserOfSession(token, now), std::nullopt);
}

}  // namespace
}  // namespace koz::server
