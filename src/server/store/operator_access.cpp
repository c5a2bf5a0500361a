/*
 * Opens the configured database for a single command, runs one read or write through a store, and
 * reports a refusal as an invalid argument.
 */
#include "server/store/operator_access.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "server/store/refusal.h"
#include "server/store/store.h"

namespace koz::server {
namespace {

auto WithNode(const Config& config, std::string_view path, const auto& use) {
    // An unset shell variable must not stand for the whole database.
    if (path.empty()) throw std::invalid_argument("the path is empty; the root is /");
    // Comes after the check for emptiness, because "/" turns into the empty path here, which is
    // the root.
    if (path.starts_with('/')) path.remove_prefix(1);
    const SystemClock clock;
    Sql sql(DatabaseLocation(config));
    Store store(sql, clock);
    try {
        return use(store, path);
    } catch (const Refusal& refusal) {
        throw std::invalid_argument(refusal.what());
    }
}

}  // namespace

std::string GetNode(const Config& config, std::string_view path) {
    return WithNode(config, path,
                    [](Store& store, auto node) { return boost::json::serialize(store.Get(node)); });
}

void SetNode(const Config& config, std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    boost::json::error_code error;
    // Without an equals sign, npos + 1 wraps to 0 and the whole text is parsed, which is harmless
    // as the next check refuses it. The first sign splits, so the JSON may contain more.
    const boost::json::value value = boost::json::parse(assignment.substr(equals + 1), error);
    if (equals == assignment.npos || error) {
        throw std::invalid_argument("--set takes PATH=JSON, with a text in double quotes");
    }
    WithNode(config, assignment.substr(0, equals),
             [&value](Store& store, auto node) { store.Set(node, value); });
}

}  // namespace koz::server
