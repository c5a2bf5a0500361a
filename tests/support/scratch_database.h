#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "server/sql/sql.h"

namespace koz {

enum class Engine { Sqlite, Postgres };

inline void PrintTo(Engine engine, std::ostream* out) {
    *out << (engine == Engine::Sqlite ? "Sqlite" : "Postgres");
}

// Gives each test an empty database of either engine. ./test provides the PostgreSQL.
class OnEachEngine : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        if (GetParam() == Engine::Sqlite) {
            std::filesystem::create_directory(folder_);
            location_ = folder_ / "koz.sqlite";
        } else if (postgres_) {
            server::Sql(postgres_).Execute("CREATE DATABASE " + name_);
            location_ = postgres_ + ("&dbname=" + name_);
        } else {
            GTEST_SKIP() << "KOZ_TEST_POSTGRES is not set";
        }
    }

    ~OnEachEngine() override {
        std::filesystem::remove_all(folder_);
        if (GetParam() == Engine::Postgres && postgres_) {
            server::Sql(postgres_).Execute("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        }
    }

    const std::string& Location() const { return location_; }

private:
    const char* postgres_ = std::getenv("KOZ_TEST_POSTGRES");
    const std::string name_ = "koz_test_" + std::to_string(getpid());
    const std::filesystem::path folder_ = std::filesystem::temp_directory_path() / name_;
    std::string location_;
};

#define KOZ_ON_EACH_ENGINE(suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(Engine::Sqlite, Engine::Postgres), \
                             testing::PrintToStringParamName())

}  // namespace koz
