/*
 * Turns the operator's file into a checked Config. AddKeys binds each key to a field and attaches
 * the checks of single values; ReadConfig parses, lets the library fill the fields, and only then
 * checks the keys against each other. Keys missing from the file leave their defaults.
 * DatabaseLocation turns the result into the place to open.
 */
#include "server/config.h"

#include <array>
#include <boost/program_options.hpp>
#include <filesystem>
#include <stdexcept>

namespace koz::server {

namespace options = boost::program_options;

namespace {

constexpr int kLargestWriteKb = 16;

// The sign-in providers by name; a template, so that the checks may read them through a constant.
template <typename AnyConfig>
auto ProvidersOf(AnyConfig& config) {
    // Pointers, so that AddKeys writes through them into the caller's config, while a const config
    // yields pointers to const.
    return std::array{std::pair{std::string("facebook"), &config.facebook},
                      std::pair{std::string("google"), &config.google},
                      std::pair{std::string("apple"), &config.apple}};
}

// Every key of the file, each bound to its field.
void AddKeys(options::options_description& keys, Config& config) {
    const auto setting = [&](const char* key, auto& field) {
        // The library copies the name but keeps the address of the field, so a temporary name will
        // do and the field must stay in place.
        keys.add_options()(key, options::value(&field));
    };
    const auto limit = [&](const char* key, int& field) {
        // The notifier keeps the bare pointer `key`, so the text must outlive the options, as a
        // literal does. It runs only for keys in the file: 0 throws, 1 passes.
        keys.add_options()(key, options::value(&field)->notifier([key](int value) {
            if (value <= 0) throw std::runtime_error(std::string(key) + " must be above zero");
        }));
    };

    setting("listen", config.listen);
    setting("data", config.data);
    setting("database", config.database);
    setting("administrator", config.administrator);
    setting("test_issuer", config.test_issuer);

    setting("tls.certificate", config.tls_certificate);
    setting("tls.key", config.tls_key);

    setting("region", config.region);

    limit("accounts.hash_kb", config.hash_kb);
    limit("accounts.hash_passes", config.hash_passes);
    limit("accounts.session_days", config.session_days);
    for (const auto& [name, provider] : ProvidersOf(config)) {
        setting((name + ".issuer").c_str(), provider->issuer);
        setting((name + ".audience").c_str(), provider->audience);
        setting((name + ".keys").c_str(), provider->keys);
    }

    setting("web.minimum_version", config.minimum_version);
    setting("web.update_link", config.update_link);
    setting("web.update_code", config.update_code);
    setting("web.signing_code", config.signing_code);
    setting("web.log_tag", config.log_tag);
    setting("web.import_file", config.import_file);
    setting("web.import_code", config.import_code);

    limit("limits.connections", config.max_connections);
    limit("limits.players", config.max_players);
    limit("limits.rooms", config.max_rooms);
    limit("limits.frames_per_second", config.frames_per_second);
    limit("limits.requests_per_minute", config.requests_per_minute);
    limit("limits.backlog_kb", config.backlog_kb);
    limit("limits.silence_seconds", config.silence_seconds);
    limit("limits.account_kb", config.account_kb);
    limit("limits.address_reports_kb", config.address_reports_kb);
    limit("limits.written_kb_per_minute", config.written_kb_per_minute);
}

// What holds only between keys.
void CheckTogether(const Config& config) {
    // Both empty means no TLS; exactly one set makes the two sides differ and throws.
    if (config.tls_certificate.empty() != config.tls_key.empty()) {
        throw std::runtime_error("tls.certificate and tls.key must be set together");
    }
    for (const auto& [name, provider] : ProvidersOf(config)) {
        // Compares the other two with `keys`: all three empty or all three set pass, while keys
        // and issuer without an audience give false != true and throw.
        if (provider->keys.empty() != provider->issuer.empty() ||
            provider->keys.empty() != provider->audience.empty()) {
            throw std::runtime_error(name + " needs issuer, audience and keys together");
        }
    }
    if (config.written_kb_per_minute < kLargestWriteKb) {
        throw std::runtime_error("limits.written_kb_per_minute must allow the largest write, " +
                                 std::to_string(kLargestWriteKb) + " KB");
    }
    if (config.minimum_version > 0 && config.update_link.empty()) {
        throw std::runtime_error("web.minimum_version needs web.update_link");
    }
}

}  // namespace

Config ReadConfig(std::istream& file) {
    Config config;
    options::options_description keys;
    AddKeys(keys, config);
    options::variables_map values;
    options::store(options::parse_config_file(file, keys), values);
    // Until here the values sit in the map. This writes the fields and runs the notifiers, so the
    // check between keys must follow.
    options::notify(values);
    CheckTogether(config);
    return config;
}

std::string DatabaseLocation(const Config& config) {
    if (!config.database.empty()) return config.database;
    // Reached only for SQLite in the data folder, `koz-data/koz.sqlite` by default. A folder that
    // exists already is no error.
    std::filesystem::create_directories(config.data);
    return std::filesystem::path(config.data) / "koz.sqlite";
}

}  // namespace koz::server
