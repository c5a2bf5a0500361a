/*
 * Splits a request target into decoded path segments and query values, and compares the path with
 * patterns segment by segment.
 */
#include "server/web/web_address.h"

#include <boost/url/parse.hpp>
#include <boost/url/parse_path.hpp>
#include <charconv>

namespace koz::server {

std::optional<WebAddress> WebAddress::Parse(std::string_view target) {
    const auto url = boost::urls::parse_origin_form(target);
    if (!url) return std::nullopt;
    WebAddress address;
    address.segments_.assign(url->segments().begin(), url->segments().end());
    for (const auto& parameter : url->encoded_params()) {
        // A repeated key keeps its first value: "a=1&a=2" gives "1".
        address.query_.emplace(parameter.key.decode(), parameter.value.decode());
    }
    return address;
}

std::optional<std::vector<std::string>> WebAddress::Match(std::string_view pattern) const {
    // Throws on a malformed pattern, so patterns must be valid paths.
    const auto parts = boost::urls::parse_path(pattern).value();
    if (parts.size() != segments_.size()) return std::nullopt;
    std::vector<std::string> captured;
    auto segment = segments_.begin();
    for (const std::string_view part : parts) {
        if (part != "*" && part != *segment) return std::nullopt;
        if (part == "*") captured.push_back(*segment);
        ++segment;
    }
    return captured;
}

std::string WebAddress::Query(const std::string& key) const {
    const auto found = query_.find(key);
    return found == query_.end() ? std::string() : found->second;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses empty text, values beyond 64 bits and leftovers, as in "12a". A leading minus is
    // accepted, a plus is not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace koz::server
