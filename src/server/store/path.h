#pragma once

#include <boost/json/value.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace koz::server {

// The keys from the root to a node.
using Path = std::vector<std::string>;

// Both throw `Refusal` for a bad key, and for a path that is too long or too deep. "" is the root.
Path ParsePath(std::string_view text);
Path ChildPath(Path parent, std::string_view key);

// Whether `path` is `ancestor` or lies below it.
bool IsWithin(const Path& path, const Path& ancestor);

// Stored forms are texts whose byte order is the order that queries want. Each part of one ends in
// `kPartEnd`, which sorts before every character of a key, so a subtree is one unbroken range.
constexpr char kPartEnd = '\t';

// Whole numbers by size, then the other keys as text.
std::string StoredKey(std::string_view key);
std::string StoredPath(const Path& path);
// Missing, false, true, numbers, texts. An object counts as missing, and only a text's beginning counts.
std::string StoredOrder(const boost::json::value& value);
// The first text after all that start with `stored`.
std::string EndOf(std::string stored);
// The keys in a stored path, or in its tail.
Path KeysOf(std::string_view stored);

}  // namespace koz::server
