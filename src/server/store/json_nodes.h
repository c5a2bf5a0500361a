#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <span>
#include <string>

namespace koz::server {

// The value at `keys` below `root`; null when there is none.
const boost::json::value& NodeAt(const boost::json::value& root, std::span<const std::string> keys);
const boost::json::value& NodeAt(const boost::json::value& root, const std::string& key);

// Writes as the store does: null removes, and an object left empty goes too.
void PlaceNode(boost::json::value& root, std::span<const std::string> keys, boost::json::value value);

// A whole number, or a text that spells one; otherwise 0.
std::int64_t IntegerOf(const boost::json::value& value);

}  // namespace koz::server
