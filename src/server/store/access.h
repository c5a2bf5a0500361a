#pragma once

#include <functional>

#include "server/clock.h"
#include "server/store/changes.h"
#include "server/store/tree.h"

namespace koz::server {

// Who asks the store for something.
struct Actor {
    std::string user_id{};  // Empty when not signed in.
    std::string address{};
    bool is_administrator = false;
};

// Whether an account is linked to a Facebook id.
using FacebookLinkCheck = std::function<bool(const std::string& user_id, const std::string& facebook_id)>;

// How many error reports each sender has left in the current minute.
class ReportAllowance {
public:
    static constexpr int kPerMinute = 60;

    bool Take(const Actor& actor, Millis now);

private:
    Millis minute_ = 0;
    std::map<std::string, int> taken_;
};

// What a rule sees when it judges one node.
struct Access {
    boost::json::value Before(const Path& path) const { return tree.Get(path); }
    // What `path` would hold if the write went through.
    boost::json::value After(const Path& path) const { return Overlay(path, Before(path)); }
    // What the write itself puts there.
    boost::json::value Written(const Path& path) const { return Overlay(path, nullptr); }
    boost::json::value Overlay(const Path& path, boost::json::value value) const;

    const Actor& actor;
    const Changes& changes;  // Empty for a read.
    Tree& tree;
    Millis now;
    const FacebookLinkCheck& is_linked;
    ReportAllowance& reports;
    Path node{};  // The node that the rule's pattern matched.
};

}  // namespace koz::server
