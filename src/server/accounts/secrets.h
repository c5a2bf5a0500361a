#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace koz::server {

// Digests, as lower-case hexadecimal.
std::string Sha256(std::string_view text);
std::string Md5(std::string_view text);

// 256 random bits as 64 hexadecimal digits.
std::string RandomToken();

// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

struct PasswordCost {
    int memory_kb;
    int passes;
};

// Argon2id. The hash carries its salt and cost, so old hashes outlive a change of the settings.
std::string HashPassword(std::string_view password, PasswordCost cost);
bool PasswordMatches(const std::string& hash, std::string_view password);

enum class Base64Kind { Standard, UrlUnpadded };
std::string EncodeBase64(std::string_view bytes, Base64Kind kind);
std::optional<std::string> DecodeBase64(std::string_view text, Base64Kind kind);

}  // namespace koz::server
