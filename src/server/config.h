#pragma once

#include <iosfwd>
#include <string>

namespace koz::server {

// The operator's settings. Each is described in config/koz-server.conf; the defaults work on one machine.
struct Config {
    static constexpr auto kInMemory = ":memory:";

    // A sign-in provider. Without `keys` its tokens are refused.
    struct Provider {
        std::string issuer;
        std::string audience;
        std::string keys;
    };

    std::string listen = "127.0.0.1:7350";
    std::string data = "koz-data";
    std::string database;  // Empty: SQLite in `data`. Otherwise a PostgreSQL URL, or `kInMemory`.
    std::string administrator;
    bool test_issuer = false;

    std::string tls_certificate;
    std::string tls_key;

    std::string region = "eu";

    int hash_kb = 19 * 1024;
    int hash_passes = 2;
    int session_days = 90;
    std::string user_id_seed;  // Not in the file: makes the user ids of a simulation repeatable.
    Provider facebook;
    Provider google;
    Provider apple;

    int minimum_version = 0;
    std::string update_link;
    std::string update_code = "Hn5@Bq8!Wd3%Zr6&Jt1$Mf4?Xc7*Lp2+Vg9=S";
    std::string signing_code = "Kz7!mQ2@vR9$wT4%xL";
    std::string log_tag = "koz";
    std::string import_file;
    std::string import_code;

    int max_connections = 50'000;
    int max_players = 20'000;
    int max_rooms = 20'000;
    int frames_per_second = 200;
    int requests_per_minute = 120;
    int backlog_kb = 16 * 1024;
    int silence_seconds = 10;
    int account_kb = 1024 * 1024;
    int address_reports_kb = 16 * 1024;
    int written_kb_per_minute = 1024;
};

// Reads `key = value` lines over the defaults. Throws `std::exception` with one line for the operator.
Config ReadConfig(std::istream& file);

// What to open as `Sql`. Creates the data folder when the database lives there.
std::string DatabaseLocation(const Config& config);

}  // namespace koz::server
