#pragma once

#include <boost/json/object.hpp>
#include <limits>

#include "server/store/tree.h"

namespace koz::server {

// A node, and which of its children in what order.
struct Query {
    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

    // From the fields of a request. Throws `Refusal`.
    static Query Parse(const boost::json::object& request);

    Path path;
    std::string order_by{};  // A child of each child; empty for the key.
    Span span{};
    std::size_t limit = kUnlimited;

private:
    static Query ParseFields(const boost::json::object& request);
};

// The fields of the answer: `value` for a plain value, otherwise `children` in the direction of the walk, and
// `next` when it stopped because `page_bytes` were reached.
boost::json::object Select(Tree& tree, const Query& query, std::size_t page_bytes);

}  // namespace koz::server
