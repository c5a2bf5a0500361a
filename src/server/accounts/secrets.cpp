/*
 * Wraps libsodium and OpenSSL for digests, random tokens, password hashes and Base64. Digests and
 * tokens leave as lower-case hex, so they can be stored and compared as plain text. Functions that
 * need random numbers or hash passwords start libsodium themselves, so callers need no set-up.
 * Failures of the libraries are thrown, while a wrong password or malformed Base64 is an ordinary
 * result.
 */
#include "server/accounts/secrets.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace koz::server {
namespace {

// Safe to call again and from any thread.
void StartSodium() {
    // The library returns 1 when it has been started before, so only a negative value is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("there is no source of random numbers");
}

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The function also writes a closing zero. The extra 1 lets it fall on the string's own
    // terminator.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

std::string Digest(const EVP_MD* kind, std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, kind, nullptr)) {
        throw std::runtime_error("a digest is not available");
    }
    // Only the first `size` bytes are filled: SHA-256 gives 32, hence 64 digits, and MD5 gives 16,
    // hence 32.
    return Hex({digest.data(), size});
}

int Variant(Base64Kind kind) {
    return kind == Base64Kind::Standard ? sodium_base64_VARIANT_ORIGINAL
                                        : sodium_base64_VARIANT_URLSAFE_NO_PADDING;
}

}  // namespace

std::string Sha256(std::string_view text) { return Digest(EVP_sha256(), text); }

std::string Md5(std::string_view text) { return Digest(EVP_md5(), text); }

std::string RandomToken() {
    StartSodium();
    std::array<unsigned char, 32> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The lengths must be compared first, as `sodium_memcmp` reads `a.size()` bytes from both. Its
    // time does not depend on where they differ.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password, PasswordCost cost) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash;
    // The library refuses less than its minimum of 8192 bytes, so a setting of 4 KB is raised to
    // that.
    const auto memory = std::max<std::size_t>(cost.memory_kb * std::size_t{1024}, crypto_pwhash_MEMLIMIT_MIN);
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), cost.passes, memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("there is not enough memory to hash a password");
    }
    // The text is zero-terminated and holds the salt and the costs along with the hash.
    return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    StartSodium();
    // Salt and costs are read from the hash, so old passwords still match after the configured
    // costs change. A text that is no valid hash matches nothing.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string EncodeBase64(std::string_view bytes, Base64Kind kind) {
    // The library's length includes the closing zero, hence the 1 taken off. Two bytes become 4
    // characters in `Standard` and 3 in `UrlUnpadded`.
    std::string text(sodium_base64_encoded_len(bytes.size(), Variant(kind)) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), Variant(kind));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text, Base64Kind kind) {
    const auto is_ascii = [](char letter) { return static_cast<unsigned char>(letter) < 0x80; };
    // Decoded bytes are never more than the characters they came from, so this is room enough; the
    // surplus is cut off below.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // With no characters to ignore and no end pointer, the library fails unless the whole text is
    // valid. Padding in a `UrlUnpadded` text is therefore refused.
    if (!std::ranges::all_of(text, is_ascii) ||
        sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &size, nullptr, Variant(kind)) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace koz::server
