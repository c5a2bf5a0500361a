/*
 * Reads and edits nodes inside a JSON value, going down one key per recursive call.
 */
#include "server/store/json_nodes.h"

#include <charconv>

namespace koz::server {

namespace json = boost::json;

const json::value& NodeAt(const json::value& root, std::span<const std::string> keys) {
    // The result is a reference, so a missing node needs a value that outlives the call.
    static const json::value kMissing;
    if (keys.empty()) return root;
    const json::value* child = root.is_object() ? root.get_object().if_contains(keys.front()) : nullptr;
    return child ? NodeAt(*child, keys.subspan(1)) : kMissing;
}

const json::value& NodeAt(const json::value& root, const std::string& key) { return NodeAt(root, {&key, 1}); }

void PlaceNode(json::value& root, std::span<const std::string> keys, json::value value) {
    if (keys.empty()) {
        root = std::move(value);
        return;
    }
    // Removing below a plain value changes nothing, while writing there replaces it with an
    // object.
    if (!root.is_object() && value.is_null()) return;
    json::object& children = root.is_object() ? root.get_object() : root.emplace_object();
    json::value& child = children[keys.front()];
    PlaceNode(child, keys.subspan(1), std::move(value));
    // Emptiness travels upwards: removing a/b from {"a": {"b": 1}} erases a and leaves the root
    // null.
    if (child.is_null()) children.erase(keys.front());
    if (children.empty()) root = nullptr;
}

std::int64_t IntegerOf(const json::value& value) {
    std::int64_t number = value.is_int64() ? value.get_int64() : 0;
    // A text that does not start with a number, or whose number overflows, leaves 0.
    if (const json::string* text = value.if_string()) std::from_chars(text->begin(), text->end(), number);
    return number;
}

}  // namespace koz::server
