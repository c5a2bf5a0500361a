#pragma once

#include <boost/json/object.hpp>
#include <optional>
#include <string>

namespace koz::server {

// The custom properties of a room or a player: a bounded table of bools, numbers and texts.
class PropertyTable {
public:
    static constexpr std::size_t kMaxKeys = 256;
    static constexpr std::size_t kMaxKeyBytes = 32;
    static constexpr std::size_t kMaxBytes = 16 * 1024;

    // Applies all of `changes`, where null removes a key, or none. Gives the reason when it is none.
    std::optional<std::string> CompareAndSet(const boost::json::object& changes,
                                             const boost::json::object& expected = {});

    const boost::json::object& Values() const { return values_; }

private:
    std::optional<std::string> FindMismatch(const boost::json::object& expected) const;

    boost::json::object values_;
    std::size_t bytes_ = 0;
};

}  // namespace koz::server
