/*
 * Changes a bounded property table all at once or not at all. `CompareAndSet` first has
 * `FindMismatch` compare the expected values, then works out the size the table would have, and
 * touches it only when both checks pass.
 */
#include "server/rooms/properties.h"

#include <boost/json/serialize.hpp>

namespace koz::server {
namespace {

namespace json = boost::json;

// A number or a bool counts as 8 bytes: "hp" with 100 takes 2 + 8 = 10. Null takes none, as it is
// never stored.
std::size_t SizeOf(std::string_view key, const json::value& value) {
    if (value.is_null()) return 0;
    return key.size() + (value.is_string() ? value.get_string().size() : sizeof(double));
}

// JSON has one kind of number, so 2 and 2.0 are the same value.
bool Same(const json::value& a, const json::value& b) {
    if (a.is_number() && b.is_number() && a.is_double() != b.is_double()) {
        return a.to_number<double>() == b.to_number<double>();
    }
    return a == b;
}

std::string Describe(const json::value& value) {
    if (value.is_null()) return "";
    return value.is_string() ? std::string(value.get_string()) : json::serialize(value);
}

}  // namespace

std::optional<std::string> PropertyTable::CompareAndSet(const json::object& changes,
                                                        const json::object& expected) {
    if (auto mismatch = FindMismatch(expected)) return mismatch;

    std::size_t keys = values_.size();
    std::size_t bytes = bytes_;
    // Only the outcome counts: with 256 keys stored, replacing one gives 255 + 1 and passes, while
    // adding one gives 257 and is refused.
    for (const auto& [key, value] : changes) {
        if (key.empty() || key.size() > kMaxKeyBytes || value.is_structured()) return "Invalid property";
        if (const json::value* old = values_.if_contains(key)) {
            --keys;
            bytes -= SizeOf(key, *old);
        }
        keys += value.is_null() ? 0 : 1;
        bytes += SizeOf(key, value);
    }
    if (keys > kMaxKeys || bytes > kMaxBytes) return "Too many or too large properties";

    for (const auto& [key, value] : changes) {
        if (value.is_null()) {
            values_.erase(key);
        } else {
            values_.insert_or_assign(key, value);
        }
    }
    bytes_ = bytes;
    return std::nullopt;
}

// The game's seat search reads this text: an empty value tells it that the seat was not taken by another.
std::optional<std::string> PropertyTable::FindMismatch(const json::object& expected) const {
    // A missing key compares as null, so expecting null means that the key must not be set yet. If
    // "seat" holds "7" then, the reason ends in value='7'.
    const json::value absent;
    for (const auto& [key, wanted] : expected) {
        const json::value* stored = values_.if_contains(key);
        const json::value& actual = stored ? *stored : absent;
        if (!Same(actual, wanted)) {
            return "CAS update failed on server: property '" + std::string(key) + "' has value='" +
                   Describe(actual) + "'";
        }
    }
    return std::nullopt;
}

}  // namespace koz::server
