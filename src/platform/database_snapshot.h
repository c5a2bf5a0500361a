#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace koz {

// What a node of the database held at one moment. A missing node has the value null, and so have its
// children, so `snapshot.Child("a").Child("b").Text()` is always safe.
class Snapshot {
public:
    Snapshot() = default;
    // `order` lists the children's keys when a query has ordered them.
    Snapshot(QString key, QJsonValue value, QStringList order = {});

    const QString& Key() const { return key_; }
    const QJsonValue& Value() const { return value_; }
    bool Exists() const { return !value_.isNull(); }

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
    QStringList order_;
};

}  // namespace koz
