#pragma once

#include <iosfwd>
#include <string>

namespace koz::server {

// The operator's settings. Each is described in docs/koz-server.conf; the defaults work on one machine.
struct Config {
    static constexpr auto kInMemory = ":memory:";

    std::string listen = "127.0.0.1:7350";
    std::string data = "koz-data";
    std::string database;  // Empty: SQLite in `data`. Otherwise a PostgreSQL URL, or `kInMemory`.
    std::string administrator;
    bool test_issuer = false;

    std::string tls_certificate;
    std::string tls_key;

    std::string region = "eu";

    int max_connections = 50'000;
    int max_rooms = 20'000;
    int frames_per_second = 200;
    int backlog_kb = 16 * 1024;
    int silence_seconds = 10;
};

// Reads `key = value` lines over the defaults. Throws `std::exception` with one line for the operator.
Config ReadConfig(std::istream& file);

}  // namespace koz::server
