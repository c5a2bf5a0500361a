#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace koz::server {

constexpr std::size_t kMaxFrameBytes = 1024 * 1024;
constexpr std::size_t kMaxFrameNesting = 40;

// The one way in for JSON from outside. Gives nothing unless the text is an object within the limits.
std::optional<boost::json::object> DecodeFrame(std::string_view text, std::size_t max_bytes = kMaxFrameBytes);

// Fields of a decoded frame. One that is missing or has another type reads as nothing.
std::optional<std::string_view> TextField(const boost::json::object& frame, std::string_view key);
std::optional<std::int64_t> IntegerField(const boost::json::object& frame, std::string_view key);
std::optional<bool> FlagField(const boost::json::object& frame, std::string_view key);
const boost::json::object* ObjectField(const boost::json::object& frame, std::string_view key);
const boost::json::array* ArrayField(const boost::json::object& frame, std::string_view key);

// A field that is there with another type, null included. Each service answers it in its own way.
struct WrongFieldType : std::invalid_argument {
    explicit WrongFieldType(std::string_view key);
};

// Fields that may be left out, but when given must have their type. Each throws `WrongFieldType`.
std::optional<std::string_view> OptionalText(const boost::json::object& frame, std::string_view key);
std::optional<std::int64_t> OptionalInteger(const boost::json::object& frame, std::string_view key);
std::optional<bool> OptionalFlag(const boost::json::object& frame, std::string_view key);
const boost::json::object* OptionalObject(const boost::json::object& frame, std::string_view key);
const boost::json::array* OptionalArray(const boost::json::object& frame, std::string_view key);

}  // namespace koz::server
