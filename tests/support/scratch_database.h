/*
 * Runs a suite's tests against both SQLite and PostgreSQL. SetUp prepares a location for the
 * engine given as the parameter, the test opens it through Location(), and the destructor drops a
 * PostgreSQL database again.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "process/server_process.h"
#include "server/sql/sql.h"

namespace koz {

enum class SqlEngine { Sqlite, Postgres };

inline void PrintTo(SqlEngine engine, std::ostream* out) {
    *out << (engine == SqlEngine::Sqlite ? "Sqlite" : "Postgres");
}

// Gives each test an empty database of either engine. ./test provides the PostgreSQL.
class OnEachEngine : public testing::TestWithParam<SqlEngine> {
protected:
    void SetUp() override {
        if (GetParam() == SqlEngine::Sqlite) {
            location_ = folder_.Path() / "koz.sqlite";
        } else if (postgres_) {
            server::Sql(postgres_).Execute("CREATE DATABASE " + name_);
            // Appending with an ampersand requires KOZ_TEST_POSTGRES to be a connection URI that
            // already has a query part.
            location_ = postgres_ + ("&dbname=" + name_);
        } else {
            GTEST_SKIP() << "KOZ_TEST_POSTGRES is not set";
        }
    }

    ~OnEachEngine() override {
        if (GetParam() == SqlEngine::Postgres && postgres_) {
            // FORCE ends sessions still open on the database, which would otherwise block the
            // drop. IF EXISTS covers a SetUp that failed before creating it.
            server::Sql(postgres_).Execute("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        }
    }

    const std::string& Location() const { return location_; }

private:
    const char* postgres_ = std::getenv("KOZ_TEST_POSTGRES");
    const std::string name_ = "koz_test_" + std::to_string(getpid());
    const TemporaryFolder folder_;
    std::string location_;
};

#define KOZ_ON_EACH_ENGINE(suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(SqlEngine::Sqlite, SqlEngine::Postgres), \
                             testing::PrintToStringParamName())

}  // namespace koz
