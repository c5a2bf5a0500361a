/*
 * Checks the slash-separated paths of requests, and turns keys, paths and values into texts that
 * sort bytewise in the order of queries. ParsePath builds its result through ChildPath, which
 * enforces the limits on keys, depth and length. The stored forms lean on those checks: a valid
 * key has no control characters, so it holds neither the tab that ends a part nor the mark that
 * leads a number, and KeysOf can take a stored path apart again.
 */
#include "server/store/path.h"

#include <bit>
#include <boost/algorithm/hex.hpp>
#include <boost/endian/conversion.hpp>

#include "server/store/refusal.h"

namespace koz::server {
namespace {

constexpr std::size_t kMaxKeyBytes = 256;
constexpr std::size_t kMaxPathBytes = 768;
constexpr std::size_t kMaxDepth = 16;
constexpr std::size_t kOrderedTextBytes = 128;
constexpr std::size_t kMaxNumberDigits = 18;
// Leads a key that is a number, followed by a letter for its length.
constexpr char kNumberMark = '\x1f';

bool IsValidKey(std::string_view key) {
    const auto is_control = [](unsigned char letter) { return letter < ' ' || letter == '\x7f'; };
    return !key.empty() && key.size() <= kMaxKeyBytes && key.find_first_of("/.#$[]") == key.npos &&
           std::ranges::none_of(key, is_control);
}

bool IsNumber(std::string_view key) {
    return !key.empty() && key.size() <= kMaxNumberDigits &&
           key.find_first_not_of("0123456789") == key.npos && (key.size() == 1 || key.front() != '0');
}

// Big endian puts the most significant byte first, so the sixteen digits sort as the numbers do.
std::string Hex(std::uint64_t number) {
    const auto bytes = std::bit_cast<std::array<char, sizeof number>>(boost::endian::native_to_big(number));
    return boost::algorithm::hex(std::string(bytes.begin(), bytes.end()));
}

// The nearest double places the number; what it lost in rounding keeps large integers apart.
std::string NumberOrder(const boost::json::value& number) {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    const double nearest = number.to_number<double>() + 0.0;  // No minus zero.
    const auto bits = std::bit_cast<std::uint64_t>(nearest);
    // Needs 128 bits near the top: the largest int64 rounds up to 2^63, which no int64 holds.
    const auto lost = number.is_int64()
                          ? static_cast<std::uint64_t>(number.get_int64() - static_cast<__int128>(nearest))
                          : 0;
    // Inverting negatives and setting the sign bit of the others makes the bits sort by value. The
    // rounding loss is shifted likewise: 2^53 + 1 rounds to 2^53 and loses 1, stored as
    // 8000000000000001, just after the 8000000000000000 of 2^53 itself.
    return Hex(bits & kSign ? ~bits : bits | kSign) + Hex(lost ^ kSign);
}

}  // namespace

Path ParsePath(std::string_view text) {
    Path path;
    if (text.empty()) return path;
    // With `<=` a trailing slash yields an empty key, so "a/" is refused like "a//b".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        path = ChildPath(std::move(path), text.substr(start, end - start));
        start = end + 1;
    }
    return path;
}

Path ChildPath(Path parent, std::string_view key) {
    if (!IsValidKey(key))
        throw Refusal(Refusal::kInvalid, "a key is empty, too long or holds a path character");
    parent.emplace_back(key);
    std::size_t bytes = 0;
    for (const std::string& part : parent) bytes += part.size();
    if (parent.size() > kMaxDepth || bytes > kMaxPathBytes) {
        throw Refusal(Refusal::kInvalid, "a path is too long or too deep");
    }
    return parent;
}

bool IsWithin(const Path& path, const Path& ancestor) {
    return path.size() >= ancestor.size() && std::equal(ancestor.begin(), ancestor.end(), path.begin());
}

std::string StoredKey(std::string_view key) {
    std::string stored;
    // The letter makes 9, stored with B, sort before 10, stored with C. "07" stays text.
    if (IsNumber(key)) stored = {kNumberMark, static_cast<char>('A' + key.size())};
    return stored.append(key) + kPartEnd;
}

std::string StoredPath(const Path& path) {
    std::string stored(1, kPartEnd);
    for (const std::string& key : path) stored += StoredKey(key);
    return stored;
}

std::string StoredOrder(const boost::json::value& value) {
    std::string stored = "0";
    if (value.is_bool()) stored = value.get_bool() ? "2" : "1";
    if (value.is_number()) stored = "3" + NumberOrder(value);
    if (value.is_string()) {
        // Hex keeps the byte order and leaves no tab inside the part: "a" becomes 461 and the tab.
        stored = "4" + boost::algorithm::hex(std::string(value.get_string().subview(0, kOrderedTextBytes)));
    }
    return stored + kPartEnd;
}

std::string EndOf(std::string stored) {
    // Needs a text that ends in `kPartEnd`, since the last byte is overwritten, not appended to.
    stored.back() = kPartEnd + 1;
    return stored;
}

Path KeysOf(std::string_view stored) {
    Path keys;
    for (std::size_t end; (end = stored.find(kPartEnd)) != stored.npos; stored.remove_prefix(end + 1)) {
        const std::string_view key = stored.substr(0, end);
        if (!key.empty()) keys.emplace_back(key.front() == kNumberMark ? key.substr(2) : key);
    }
    return keys;
}

}  // namespace koz::server
