/*
 * Turns the body of an update into the form that the tree stores. Each value is normalised
 * recursively, and the results go into a map sorted by path, which the closing check for nested
 * paths relies on.
 */
#include "server/store/changes.h"

#include <cmath>

#include "server/store/refusal.h"

namespace koz::server {

namespace json = boost::json;

namespace {

bool IsServerTimestamp(const json::value& value) {
    const json::object* object = value.if_object();
    return object && object->size() == 1 && object->begin()->key() == ".sv" &&
           object->begin()->value() == "timestamp";
}

json::value Normalised(const Path& path, const json::value& value, Millis now) {
    if (IsServerTimestamp(value)) return now;
    // Numbers are kept as int64 or double, so one beyond 2^53 may lose its last digits here.
    if (value.is_uint64()) return value.to_number<double>();
    if (value.is_double() && !std::isfinite(value.get_double())) {
        throw Refusal(Refusal::kInvalid, "a number is out of range");
    }
    if (value.is_primitive()) return value;

    json::object children;
    const auto add = [&](std::string_view key, const json::value& child) {
        json::value kept = Normalised(ChildPath(path, key), child, now);
        if (!kept.is_null()) children[key] = std::move(kept);
    };
    if (value.is_object()) {
        for (const auto& [key, child] : value.get_object()) add(key, child);
    } else {
        // The index also advances past dropped elements: ["a", null, "b"] becomes {"0": "a", "2":
        // "b"}.
        for (int index = 0; const json::value& child : value.get_array()) add(std::to_string(index++), child);
    }
    return children.empty() ? json::value() : json::value(std::move(children));
}

}  // namespace

Changes ParseChanges(const json::object& values, Millis now) {
    Changes changes;
    for (const auto& [text, value] : values) {
        const Path path = ParsePath(text);
        json::value stored = Normalised(path, value, now);
        if (path.empty() && !stored.is_object() && !stored.is_null()) {
            throw Refusal(Refusal::kInvalid, "the root holds no plain value");
        }
        changes.emplace(path, std::move(stored));
    }
    const auto nested = [](const auto& first, const auto& second) {
        return IsWithin(second.first, first.first);
    };
    // Paths sort key by key, so whatever lies inside a path follows it directly and comparing
    // neighbours is enough: a, a/b, b puts a/b right after a.
    if (std::ranges::adjacent_find(changes, nested) != changes.end()) {
        throw Refusal(Refusal::kInvalid, "one path of an update lies inside another");
    }
    return changes;
}

}  // namespace koz::server
