/*
 * Turns JSON text from outside into an object within fixed limits, and reads typed fields out of
 * it. `DecodeFrame` does the parsing; a caller then asks for fields in one of two ways. The
 * `...Field` functions give nothing for a missing or mistyped field, while the `Optional...` ones
 * go through `Typed`, which throws for a mistyped one. The text views and pointers they return
 * lead into the decoded object, which must outlive them.
 */
#include "server/frame.h"

#include <algorithm>
#include <boost/json/parse.hpp>
#include <cmath>

namespace koz::server {
namespace {

namespace json = boost::json;

// Six characters, as long as the escape it replaces, so offsets into the original text stay right
// for the mended copy.
constexpr std::string_view kReplacementEscape = "\\ufffd";
constexpr std::size_t kMaxKeyInMessage = 64;

// Whether the text starts with the escape of a surrogate whose second hex digit is one of these.
bool StartsWithSurrogate(std::string_view text, std::string_view digits) {
    // The length is checked first, since `text[3]` must exist and callers count on a whole escape
    // being there.
    return text.size() >= kReplacementEscape.size() && text.starts_with("\\ud") &&
           digits.find(text[3]) != digits.npos;
}

// The game shortens names by 16-bit units, which can cut an emoji in half. That must not cost the connection.
std::string ReplaceLoneSurrogates(std::string_view text) {
    constexpr std::size_t kEscape = kReplacementEscape.size();
    std::string mended(text);
    // Stepping by two passes over a backslash and the character it escapes, so the second
    // backslash of an escaped backslash is not taken for the start of an escape.
    for (std::size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 2)) {
        const std::string_view rest = text.substr(at);
        if (StartsWithSurrogate(rest, "89ab") && StartsWithSurrogate(rest.substr(kEscape), "cdef")) {
            at += kEscape;
        } else if (StartsWithSurrogate(rest, "89abcdef")) {
            mended.replace(at, kEscape, kReplacementEscape);
        }
    }
    return mended;
}

// A number such as 1e999 would be passed on as "Infinity", and no receiver could read that frame.
bool IsFinite(const json::value& value) {
    // The recursion goes no deeper than the nesting limit that `DecodeFrame` gives the parser.
    if (value.is_array()) return std::ranges::all_of(value.get_array(), IsFinite);
    if (value.is_object())
        return std::ranges::all_of(value.get_object(),
                                   [](const auto& field) { return IsFinite(field.value()); });
    return !value.is_double() || std::isfinite(value.get_double());
}

}  // namespace

std::optional<json::object> DecodeFrame(std::string_view text, std::size_t max_bytes) {
    if (text.size() > max_bytes) return std::nullopt;
    json::parse_options options;
    options.max_depth = kMaxFrameNesting;
    json::error_code error;
    json::value value = json::parse(text, error, {}, options);
    // Only a text that failed is mended and parsed again; one that is broken in another way fails
    // here too.
    if (error) value = json::parse(ReplaceLoneSurrogates(text), error, {}, options);
    if (error || !value.is_object() || !IsFinite(value)) return std::nullopt;
    return std::move(value.get_object());
}

std::optional<std::string_view> TextField(const json::object& frame, std::string_view key) {
    const json::value* field = frame.if_contains(key);
    if (!field || !field->is_string()) return std::nullopt;
    return field->get_string();
}

std::optional<std::int64_t> IntegerField(const json::object& frame, std::string_view key) {
    const json::value* field = frame.if_contains(key);
    // 2.0 is parsed as a double and a number above the int64 range as another kind, so both read
    // as nothing.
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

WrongFieldType::WrongFieldType(std::string_view key)
    : std::invalid_argument("the field '" + std::string(key.substr(0, kMaxKeyInMessage)) +
                            "' has the wrong type") {}

namespace {

// The value of a field that is there and passes `has_type`.
template <class Read>
auto Typed(const json::object& frame, std::string_view key, Read read) -> decltype(read(json::value())) {
    const json::value* field = frame.if_contains(key);
    if (!field) return {};
    auto value = read(*field);
    // `read` gives an optional or a pointer, so this asks whether there is a value, not what it
    // is: `false` and 0 pass, null throws.
    if (!value) throw WrongFieldType(key);
    return value;
}

}  // namespace

std::optional<std::string_view> OptionalText(const json::object& frame, std::string_view key) {
    return Typed(frame, key, [](const json::value& field) -> std::optional<std::string_view> {
        if (const json::string* text = field.if_string()) return *text;
        return std::nullopt;
    });
}

std::optional<std::int64_t> OptionalInteger(const json::object& frame, std::string_view key) {
    return Typed(frame, key, [](const json::value& field) -> std::optional<std::int64_t> {
        if (const std::int64_t* number = field.if_int64()) return *number;
        return std::nullopt;
    });
}

std::optional<bool> OptionalFlag(const json::object& frame, std::string_view key) {
    return Typed(frame, key, [](const json::value& field) -> std::optional<bool> {
        if (const bool* flag = field.if_bool()) return *flag;
        return std::nullopt;
    });
}

const json::object* OptionalObject(const json::object& frame, std::string_view key) {
    return Typed(frame, key, [](const json::value& field) { return field.if_object(); });
}

const json::array* OptionalArray(const json::object& frame, std::string_view key) {
    return Typed(frame, key, [](const json::value& field) { return field.if_array(); });
}

}  // namespace koz::server
