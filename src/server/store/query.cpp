/*
 * Turns the fields of a request into a Query and answers it one page at a time. Start, end and the
 * position of the last page all become bounds of one span over stored texts, `from` inclusive and
 * `before` exclusive. Visit then walks the children in key order, through a field's index, or by
 * sorting them in memory, and Select collects what the walk hands it until the limit or the page
 * size stops it.
 */
#include "server/store/query.h"

#include "server/frame.h"
#include "server/store/json_nodes.h"
#include "server/store/refusal.h"

namespace koz::server {

namespace json = boost::json;

namespace {

constexpr std::size_t kMaxPositionBytes = 1024;
constexpr std::size_t kMaxUnindexedBytes = 1024 * 1024;

void Require(bool condition, const char* complaint) {
    if (!condition) throw Refusal(Refusal::kInvalid, complaint);
}

std::string BoundOf(const Query& query, const json::value& bound) {
    if (!query.order_by.empty()) return StoredOrder(bound);
    Require(bound.is_string(), "the bound of an order by key is a key");
    return StoredKey(ChildPath({}, bound.get_string()).front());
}

std::string PositionOf(const Query& query, const Tree::Child& child) {
    // The key breaks ties, so children with equal values still have distinct positions and a page
    // can resume between them.
    const std::string order = query.order_by.empty() ? "" : StoredOrder(NodeAt(child.value, query.order_by));
    return order + StoredKey(child.key);
}

void VisitUnindexed(Tree& tree, const Query& query, const Tree::Visitor& visit) {
    std::map<std::string, Tree::Child> sorted;
    std::size_t bytes = 0;
    tree.VisitByKey(query.path, {}, [&](Tree::Child child) {
        // Children outside the span count too, because they have to be read before their position
        // is known.
        bytes += child.key.size() + child.bytes;
        if (bytes > kMaxUnindexedBytes) throw Refusal(Refusal::kTooLarge, "this order has no index");
        std::string position = PositionOf(query, child);
        if (position >= query.span.from && (query.span.before.empty() || position < query.span.before)) {
            sorted.emplace(std::move(position), std::move(child));
        }
        return true;
    });
    while (!sorted.empty()) {
        // Extracting the node lets the child be moved out, where a map's iterator would do so
        // under a live entry.
        auto next = sorted.extract(query.span.backwards ? std::prev(sorted.end()) : sorted.begin());
        if (!visit(std::move(next.mapped()))) return;
    }
}

void Visit(Tree& tree, const Query& query, const Tree::Visitor& visit) {
    if (query.order_by.empty()) return tree.VisitByKey(query.path, query.span, visit);
    // True when the span starts past the order "0", which stands for children whose field is
    // missing or an object. Otherwise those belong in the answer, and the walk takes the unindexed
    // way even if an index exists.
    const bool skips_missing = query.span.from >= EndOf(StoredOrder(nullptr));
    if (skips_missing && Tree::HasIndex(query.path, query.order_by)) {
        return tree.VisitByField(query.path, query.order_by, query.span, visit);
    }
    VisitUnindexed(tree, query, visit);
}

}  // namespace

Query Query::Parse(const json::object& request) {
    return ReadingFields([&] { return ParseFields(request); });
}

Query Query::ParseFields(const json::object& request) {
    const auto path = OptionalText(request, "path");
    Require(path.has_value(), "a query needs a path");
    Query query{ParsePath(*path)};
    // Has to come before the bounds, as BoundOf encodes them by field value or by key depending on
    // `order_by`.
    if (const auto field = OptionalText(request, "order_by")) query.order_by = ChildPath({}, *field).front();
    if (const json::value* start = request.if_contains("start")) query.span.from = BoundOf(query, *start);
    if (const json::value* end = request.if_contains("end")) query.span.before = EndOf(BoundOf(query, *end));
    query.span.backwards = OptionalFlag(request, "backwards").value_or(false);
    if (const auto limit = OptionalInteger(request, "limit")) {
        Require(*limit > 0, "a limit is above zero");
        query.limit = static_cast<std::size_t>(*limit);
    }
    if (const auto after = OptionalText(request, "after")) {
        // EndOf overwrites the last byte, so the position must really end in `kPartEnd`.
        Require(after->ends_with(kPartEnd) && after->size() <= kMaxPositionBytes &&
                    after->find('\0') == after->npos,
                "not the position of a page");
        // The position replaces the bound where the walk begins. Backwards, the exclusive `before`
        // already leaves out the child last sent; forwards, EndOf steps past it.
        if (query.span.backwards) {
            query.span.before = *after;
        } else {
            query.span.from = EndOf(std::string(*after));
        }
    }
    return query;
}

json::object Select(Tree& tree, const Query& query, std::size_t page_bytes) {
    if (json::value leaf = tree.GetLeaf(query.path); !leaf.is_null()) return {{"value", std::move(leaf)}};

    json::object answer;
    json::array children;
    std::size_t bytes = 0;
    Visit(tree, query, [&](Tree::Child child) {
        bytes += child.key.size() + child.bytes;
        // With a limit of 2 the second child makes this 1 + 1 == 2: the walk ends without `next`,
        // even if the page is full as well.
        const bool complete = children.size() + 1 == query.limit;
        // Taken before the value is moved out below. The child that overfills a page is still
        // sent, so a page with children always moves on.
        if (!complete && bytes >= page_bytes) answer["next"] = PositionOf(query, child);
        json::array& pair = children.emplace_back(json::array_kind).get_array();
        pair.emplace_back(child.key);
        pair.push_back(std::move(child.value));
        return !complete && bytes < page_bytes;
    });
    answer["children"] = std::move(children);
    return answer;
}

}  // namespace koz::server
