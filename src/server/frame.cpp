#include "server/frame.h"

#include <boost/json/parse.hpp>

namespace koz::server {

namespace json = boost::json;

std::optional<json::object> DecodeFrame(std::string_view text, std::size_t max_bytes) {
    if (text.size() > max_bytes) return std::nullopt;
    json::parse_options options;
    options.max_depth = kMaxFrameNesting;
    json::error_code error;
    json::value value = json::parse(text, error, {}, options);
    if (error || !value.is_object()) return std::nullopt;
    return std::move(value.get_object());
}

std::optional<std::string_view> TextField(const json::object& frame, std::string_view key) {
    const json::value* field = frame.if_contains(key);
    if (!field || !field->is_string()) return std::nullopt;
    return field->get_string();
}

std::optional<std::int64_t> IntegerField(const json::object& frame, std::string_view key) {
    const json::value* field = frame.if_contains(key);
    if (!field || !field->is_int64()) return std::nullopt;
    return field->get_int64();
}

std::optional<bool> FlagField(const json::object& frame, std::string_view key) {
    const json::value* field = frame.if_contains(key);
    if (!field || !field->is_bool()) return std::nullopt;
    return field->get_bool();
}

const json::object* ObjectField(const json::object& frame, std::string_view key) {
    const json::value* field = frame.if_contains(key);
    return field ? field->if_object() : nullptr;
}

const json::array* ArrayField(const json::object& frame, std::string_view key) {
    const json::value* field = frame.if_contains(key);
    return field ? field->if_array() : nullptr;
}

}  // namespace koz::server
