#pragma once

#include <boost/json/value.hpp>
#include <stdexcept>

#include "server/frame.h"

namespace koz::server {

// A request to the store that is not carried out. It is thrown before anything has been written.
struct Refusal : std::runtime_error {
    static constexpr auto kPermissionDenied = "permission-denied";
    static constexpr auto kInvalid = "invalid";
    static constexpr auto kTooLarge = "too-large";
    static constexpr auto kConflict = "conflict";
    static constexpr auto kUnavailable = "unavailable";
    static constexpr auto kQuota = "quota";

    Refusal(const char* code, const std::string& message, boost::json::value found = nullptr)
        : std::runtime_error(message), code(code), found(std::move(found)) {}

    const char* code;
    boost::json::value found;  // For a conflict: what the node really holds.
};

// Runs `read`, which reads the fields of a request, and refuses a field of the wrong type as invalid.
template <class Read>
auto ReadingFields(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const WrongFieldType& wrong) {
        throw Refusal(Refusal::kInvalid, wrong.what());
    }
}

}  // namespace koz::server
