#include "server/config.h"

#include <boost/program_options.hpp>
#include <stdexcept>

namespace koz::server {

namespace options = boost::program_options;

Config ReadConfig(std::istream& file) {
    Config config;
    options::options_description keys;
    const auto setting = [&](const char* key, auto& field) {
        keys.add_options()(key, options::value(&field));
    };
    const auto limit = [&](const char* key, int& field) {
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

    limit("limits.connections", config.max_connections);
    limit("limits.rooms", config.max_rooms);
    limit("limits.frames_per_second", config.frames_per_second);
    limit("limits.backlog_kb", config.backlog_kb);
    limit("limits.silence_seconds", config.silence_seconds);

    options::variables_map values;
    options::store(options::parse_config_file(file, keys), values);
    options::notify(values);
    if (config.tls_certificate.empty() != config.tls_key.empty()) {
        throw std::runtime_error("tls.certificate and tls.key must be set together");
    }
    return config;
}

}  // namespace koz::server
