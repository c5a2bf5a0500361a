#pragma once

#include <QJsonValue>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace koz {

// What a node of the database held at one moment. A missing node has the value null, and so have its
// children, so `snapshot.Child("a").Child("b").Text()` is always safe.
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(QString key, QJsonValue value);
    // The result of a query, which keeps its order.
    Snapshot(QString key, std::vector<Snapshot> children);

    const QString& Key() const { return key_; }
    QJsonValue Value() const;
    bool Exists() const { return children_ || !value_.isNull(); }

    // A text as it is, "" for a missing node, anything else as JSON.
    QString Text() const;
    // A whole number, or a text that spells one.
    std::optional<qint64> Integer() const;
    QString RawJson() const;

    Snapshot Child(const QString& key) const;
    bool HasChild(const QString& key) const { return Child(key).Exists(); }
    int ChildrenCount() const;
    // In the query's order; otherwise by key: whole numbers by size, then the others as text.
    std::vector<Snapshot> Children() const;

private:
    QString key_;
    QJsonValue value_;
    std::shared_ptr<const std::vector<Snapshot>> children_;  // In place of `value_`.
};

}  // namespace koz
