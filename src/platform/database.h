#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QUrl>
#include <functional>
#include <memory>

#include "engine/event.h"
#include "engine/task.h"
#include "platform/database_snapshot.h"

namespace koz {

class Database;
class Network;

// The codes of a database operation's `Failure`. An operation that has failed is never carried out later.
namespace database_error {
constexpr auto kPermissionDenied = "permission-denied";
constexpr auto kInvalid = "invalid";  // A bad key or value.
constexpr auto kTooLarge = "too-large";
constexpr auto kConflict = "conflict";        // `UpdateChildrenIf` found other values.
constexpr auto kAborted = "aborted";          // A transaction's change gave up.
constexpr auto kUnavailable = "unavailable";  // No answer within `Database::kPatience`; nothing was written.
// The write was sent, but no answer came in time. Alone among the failures, it may already have been applied.
constexpr auto kUnconfirmed = "unconfirmed";
}  // namespace database_error

// An attached listener. It ends with its owner or with `Remove`; dropping the handle leaves it attached.
class DatabaseListener {
public:
    DatabaseListener() = default;
    explicit DatabaseListener(std::shared_ptr<bool> attached) : attached_(std::move(attached)) {}

    void Remove() {
        if (attached_) *attached_ = false;
    }

private:
    std::shared_ptr<bool> attached_;
};

// A node and a choice among its children. Children are ordered by key unless `OrderByChild` is given; then
// by that child's value (missing, false, true, numbers, texts) and by key among equals. Bounds are inclusive.
class DatabaseQuery {
public:
    using Handler = std::function<void(const Snapshot&)>;

    DatabaseQuery OrderByChild(const QString& key) const;
    DatabaseQuery OrderByKey() const;
    DatabaseQuery StartAt(const QJsonValue& value) const;
    DatabaseQuery EndAt(const QJsonValue& value) const;
    DatabaseQuery EqualTo(const QJsonValue& value) const;
    DatabaseQuery LimitToFirst(int count) const;
    DatabaseQuery LimitToLast(int count) const;

    // Reads once. A long list is fetched in pages, so it is not the picture of one instant.
    Task<Snapshot> GetValue() const;

    // Listeners are for small nodes. They outlast lost connections, after which they hear what they missed,
    // and stay silent while the signed-in player may not read the node.
    // The value now and after every change.
    DatabaseListener OnValue(const QObject* owner, Handler handler) const;
    // Each child that is there now, and each that enters the query later.
    DatabaseListener OnChildAdded(const QObject* owner, Handler handler) const;
    DatabaseListener OnChildChanged(const QObject* owner, Handler handler) const;

protected:
    DatabaseQuery(Database& database, QStringList keys) : database_(&database), keys_(std::move(keys)) {}

    Database* database_;
    QStringList keys_;

private:
    enum class Hearing { Value, ChildAdded, ChildChanged };

    DatabaseQuery With(const QString& name, const QJsonValue& value) const;
    DatabaseListener Listen(Hearing hearing, const QObject* owner, Handler handler) const;

    QJsonObject choice_;
};

// A write of several paths from the root, as `Database::Root().UpdateChildren` would send it, made ready
// ahead: encoding a large one costs the main thread much of a frame, so this may be done on any thread.
class EncodedUpdate {
public:
    explicit EncodedUpdate(const QJsonObject& values);

private:
    friend class Database;
    std::optional<QByteArray> request_;  // Nothing when a path is invalid or a value is nested too deeply.
};

// A node of the database. Null or an empty object removes; an array is stored as an object with the keys 0,
// 1, ... A write succeeds once it is durable, and is applied once however often the connection breaks.
class DatabaseReference : public DatabaseQuery {
public:
    // Gives the node's new value for its present one (null when missing). It may be called several times.
    // Undefined gives up: nothing is written, and the transaction fails with `kAborted`.
    using Transaction = std::function<QJsonValue(const Snapshot& current)>;

    // One step down. Unless `key` is one valid key, every operation on the result fails with `kInvalid`.
    DatabaseReference Child(const QString& key) const;
    // A new child under `Database::NewKey`. Nothing is written.
    DatabaseReference Push() const;
    QString Key() const;

    Task<> SetValue(const QJsonValue& value) const;
    Task<> SetRawJson(const QString& json) const;
    Task<> RemoveValue() const;
    // One atomic write of at most 16 KB (900 KB for the administrator). The keys of `values` are paths below
    // this node, none inside another.
    Task<> UpdateChildren(const QJsonObject& values) const;
    // The same, but only while every path of `expected` holds the given value; otherwise `kConflict`.
    Task<> UpdateChildrenIf(const QJsonObject& expected, const QJsonObject& values) const;

    // Changes the node without losing anyone else's change, and gives the value committed. It is cancelled
    // when `owner` is gone before `change` is needed. To retry safely after a failure, pass every try the
    // same `once` (from `Database::NewKey`): if an earlier try was applied, its result is given and nothing
    // changes.
    Task<Snapshot> RunTransaction(const QObject* owner, Transaction change, const QString& once = {}) const;

    // Has the server write `value` when the connection drops or the player signs out.
    Task<> SetValueOnDisconnect(const QJsonValue& value) const;

private:
    friend class Database;
    using DatabaseQuery::DatabaseQuery;
};

// The client of the server's JSON database. It connects when first needed and again whenever the connection
// is lost. Operations reach the server in the order they were started, each under the session of that moment.
// Tasks settle and listeners fire only inside `Step`.
class Database {
public:
    static constexpr double kPatience = 10;  // Seconds until an unanswered operation fails.

    // `server` is the server's address, as given to the other clients. `random` must outlive the database.
    Database(Network& network, const QUrl& server, QRandomGenerator& random);
    ~Database();

    // Not empty, at most 256 bytes, and free of control characters and of / . # $ [ ]
    static bool IsValidKey(const QString& key);
    // As a value, or anywhere inside one: the server's time of the write in milliseconds since 1970.
    static QJsonValue ServerTimestamp();

    DatabaseReference Root();
    // The same as `Root().UpdateChildren` of the values that `update` was made of.
    Task<> UpdateChildren(EncodedUpdate update);
    // Keys joined by "/", which may also lead. An empty key is invalid: "userlist/" is not the whole list.
    DatabaseReference Reference(const QString& path);
    // A unique key that sorts after those made before it.
    QString NewKey();

    // "" when nobody is signed in.
    void SetSessionToken(const QString& token);
    void Step(double dt);

    // The connection is back after a loss, which has set off the writes on disconnect.
    Event<> Reconnected;

private:
    friend class DatabaseQuery;
    friend class DatabaseReference;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace koz
