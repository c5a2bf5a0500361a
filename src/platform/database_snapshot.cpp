/*
 * Holds one database node in either of two forms: a JSON value, or a shared list of child
 * snapshots that keeps a query's order. The readers build on one another: Integer parses Text,
 * Text falls back on RawJson for anything but a string, and RawJson encodes Value, which turns a
 * list of children back into an object.
 */
#include "platform/database_snapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>

namespace koz {
namespace {

// The server's order of keys.
std::pair<qint64, QByteArray> KeyOrder(const Snapshot& node) {
    constexpr int kMaxNumberDigits = 18;
    const qint64 number = node.Key().toLongLong();
    const bool is_number =
        number >= 0 && node.Key().size() <= kMaxNumberDigits && QString::number(number) == node.Key();
    // The keys "2", "10" and "007" come out in that order: "007" reads as 7, which is not spelled
    // the same, so it gets the largest number and is compared by its bytes. A number of at most 18
    // digits stays below that largest one, so no number ties with a text.
    return {is_number ? number : std::numeric_limits<qint64>::max(), node.Key().toUtf8()};
}

}  // namespace

Snapshot::Snapshot(QString key, QJsonValue value)
    : key_(std::move(key)), value_(value.isUndefined() ? QJsonValue() : std::move(value)) {}

Snapshot::Snapshot(QString key, std::vector<Snapshot> children) : key_(std::move(key)) {
    // An empty list is not kept, so a query without results is a null node and does not exist.
    if (!children.empty()) children_ = std::make_shared<const std::vector<Snapshot>>(std::move(children));
}

QJsonValue Snapshot::Value() const {
    if (!children_) return value_;
    // A QJsonObject is a sorted array: filling it in any other order takes quadratic time.
    std::vector<Snapshot> sorted = *children_;
    std::ranges::sort(sorted, std::less(), &Snapshot::Key);
    QJsonObject object;
    for (const Snapshot& child : sorted) object.insert(child.Key(), child.Value());
    return object;
}

QString Snapshot::Text() const {
    if (!Exists()) return {};
    return value_.isString() ? value_.toString() : RawJson();
}

std::optional<qint64> Snapshot::Integer() const {
    bool is_whole = false;
    const qint64 number = Text().toLongLong(&is_whole);
    return is_whole ? std::optional(number) : std::nullopt;
}

QString Snapshot::RawJson() const {
    // A document cannot be a plain value, so the value is cut out of a list.
    QJsonArray list;
    list.append(Value());
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

Snapshot Snapshot::Child(const QString& key) const {
    // A value that is no object, or lacks the key, gives undefined here, which the constructor
    // turns into null.
    if (!children_) return {key, value_[key]};
    const auto child = std::ranges::find(*children_, key, &Snapshot::Key);
    return child != children_->end() ? *child : Snapshot(key, QJsonValue());
}

int Snapshot::ChildrenCount() const {
    return static_cast<int>(children_ ? std::ssize(*children_) : value_.toObject().size());
}

std::vector<Snapshot> Snapshot::Children() const {
    if (children_) return *children_;
    std::vector<Snapshot> children;
    const QJsonObject object = value_.toObject();
    for (auto child = object.begin(); child != object.end(); ++child)
        children.emplace_back(child.key(), *child);
    std::ranges::sort(children, std::less(), KeyOrder);
    return children;
}

}  // namespace koz
