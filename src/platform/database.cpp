/*
 * Turns operations on paths into JSON requests for one `DatabaseLink` and its answers into settled
 * tasks and handler calls. Queries and references only collect keys and choices; the keys are
 * checked when a request is built, and a bad one travels on as an empty optional that ends in
 * `kInvalid`. Listeners, writes on disconnect and the link live in `Database::Parts`, which the
 * handles reach through a plain pointer, so the database must outlive their use. Requests carry
 * the session token taken when their operation began, and `Database::Step` drives the link.
 */
#include "platform/database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <map>

#include "platform/database_link.h"

namespace koz {
namespace {

constexpr int kMaxKeyBytes = 256;
constexpr int kMaxTransactionTries = 200;

// Drops one leading slash only. "/users/7" gives "users" and "7", while "users/" and an empty path
// each yield an empty key, which is later found invalid.
QStringList SplitPath(const QString& path) { return path.mid(path.startsWith('/') ? 1 : 0).split('/'); }

// The path on the wire; nothing when a key is invalid.
std::optional<QString> JoinKeys(const QStringList& keys) {
    // An empty list passes and joins to an empty path, which is the root.
    if (!std::ranges::all_of(keys, Database::IsValidKey)) return std::nullopt;
    return keys.join('/');
}

// Whether every path goes on the wire as it is written.
bool AreWirePaths(const QJsonObject& values) {
    for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
        const QString& path = value.key();
        if (path.startsWith('/') || !std::ranges::all_of(path.split('/'), Database::IsValidKey)) return false;
    }
    return true;
}

// The same values under their paths from the root.
std::optional<QJsonObject> Rooted(const QStringList& base, const QJsonObject& values) {
    // A large update from the root is not copied, which would cost it a good part of a frame.
    if (base.isEmpty() && AreWirePaths(values)) return values;
    QJsonObject rooted;
    for (auto value = values.begin(); value != values.end(); ++value) {
        const auto path = JoinKeys(base + SplitPath(value.key()));
        // One bad path gives up the whole set, so a write never goes out with some of its values
        // missing.
        if (!path) return std::nullopt;
        rooted.insert(*path, *value);
    }
    return rooted;
}

std::optional<QJsonObject> OneValue(const QStringList& keys, const QJsonValue& value) {
    const auto path = JoinKeys(keys);
    if (!path) return std::nullopt;
    // Undefined is turned into null because `QJsonObject` drops a key whose value is undefined,
    // which would leave the write empty instead of removing the node.
    return QJsonObject{{*path, value.isUndefined() ? QJsonValue() : value}};
}

std::optional<QJsonObject> QueryRequest(const char* operation, const QStringList& keys, QJsonObject choice) {
    const auto path = JoinKeys(keys);
    if (!path) return std::nullopt;
    choice["op"] = operation;
    choice["path"] = *path;
    return choice;
}

// Passes an empty optional through, so that callers can chain the builders and leave the refusal
// to `Parts::Request`.
std::optional<QJsonObject> SetRequest(const char* operation, const std::optional<QJsonObject>& values) {
    if (!values) return std::nullopt;
    return QJsonObject{{"op", operation}, {"set", *values}};
}

// True means that the task is already settled and the caller must stop.
template <class T>
bool FailOnError(const Task<T>& task, const QJsonObject& answer) {
    if (!answer.contains("error")) return false;
    task.Fail({answer["error"].toString(), answer["message"].toString()});
    return true;
}

// Gathers the pages of a query's result.
class Pages {
public:
    // The result's key is the last part of the path: "users/7" gives "7", and the root gives an
    // empty key.
    explicit Pages(const QJsonObject& request)
        : key_(request["path"].toString().section('/', -1)), backwards_(request["backwards"].toBool()) {}

    // Returns the number of children that the page brought.
    int Add(const QJsonObject& page) {
        value_ = page["value"];
        const QJsonArray children = page["children"].toArray();
        // Children arrive as pairs of key and value in an array, since a JSON object would not
        // keep the order of the query.
        for (const QJsonValue& pair : children) children_.emplace_back(pair[0].toString(), pair[1]);
        return static_cast<int>(children.size());
    }

    Snapshot Finish() {
        // The plain value counts only when no page brought a child.
        if (children_.empty()) return {key_, value_};
        // Reversing waits until every page is in: pages of e, d and then c become c, d, e.
        // Reversing page by page would mix up the order.
        if (backwards_) std::ranges::reverse(children_);
        // This empties the collection, so `Finish` is good for one call.
        return {key_, std::move(children_)};
    }

private:
    QString key_;
    bool backwards_;
    QJsonValue value_;
    std::vector<Snapshot> children_;
};

}  // namespace

EncodedUpdate::EncodedUpdate(const QJsonObject& values) {
    if (const auto rooted = Rooted({}, values))
        request_ = DatabaseLink::Encode({{"op", "write"}, {"set", *rooted}});
}

// The state behind the public handles. Link callbacks capture a pointer to it, so it stays at one
// address for the life of the database.
struct Database::Parts {
    struct Listener {
        // The flag is shared with the caller's `DatabaseListener`, and the guarded pointer turns
        // null when the owner is destroyed. Either one ends the listener.
        bool IsLive() const { return *attached && owner; }

        QJsonObject request;
        QPointer<const QObject> owner;
        std::shared_ptr<bool> attached;
        std::function<void(const std::optional<Snapshot>& before, const Snapshot& now)> hear;
        // The last whole result delivered. It is kept when the connection is lost, so that the
        // next delivery can be compared with it.
        std::optional<Snapshot> result{};
        bool asked = false;    // Its request is under way.
        bool refused = false;  // Not under the session that asked; perhaps under the next.
    };
    // Copied into the callback of each try, so the copy carries the count of tries and the
    // original session along.
    struct Transaction {
        QString path;
        QString token;
        QString once;
        QPointer<const QObject> owner;
        DatabaseReference::Transaction change;
        Task<Snapshot> task{};
        int tries = 0;
    };

    void Request(const std::optional<QJsonObject>& request, const QString& token,
                 DatabaseLink::Answer answer) {
        if (request) return link.Request(*request, token, std::move(answer));
        // The refusal goes through the link, so that an invalid request reaches the same answer
        // handler as any other.
        link.Refuse(database_error::kInvalid, "Invalid key or value", std::move(answer));
    }

    static DatabaseLink::Answer Settler(const Task<>& task) {
        return [task](const QJsonObject& answer) {
            if (!FailOnError(task, answer)) task.Resolve();
        };
    }

    Task<> Write(const std::optional<QJsonObject>& request) {
        const Task<> task;
        Request(request, link.Token, Settler(task));
        return task;
    }

    // Asks for one page and calls itself for the next, with the same token throughout, so a change
    // of session does not split a read between two players.
    void ReadPages(std::optional<QJsonObject> request, const QString& token, const Task<Snapshot>& task,
                   std::shared_ptr<Pages> pages = nullptr) {
        Request(request, token, [=, this](const QJsonObject& page) mutable {
            if (FailOnError(task, page)) return;
            if (!pages) pages = std::make_shared<Pages>(*request);
            const int count = pages->Add(page);
            if (!page.contains("next")) return task.Resolve(pages->Finish());
            request->insert("after", page["next"]);
            // The limit covers the whole query, not a page: if 250 are wanted and the first page
            // brings 100, the next request asks for 150.
            if (request->contains("limit")) request->insert("limit", request->value("limit").toInt() - count);
            ReadPages(request, token, task, pages);
        });
    }

    // Offers the changed value on condition that the node still holds `current`.
    void Commit(Transaction transaction, const QJsonValue& current) {
        // Checked before every call of `change`, also after a conflict, because the function may
        // refer to its owner.
        if (!transaction.owner) return transaction.task.Fail({Failure::kCancelled, "Cancelled"});
        const QString key = transaction.path.section('/', -1);
        const QJsonValue changed = transaction.change(Snapshot(key, current));
        if (changed.isUndefined())
            return transaction.task.Fail({database_error::kAborted, "The change was given up"});
        QJsonObject request{{"op", "write"},
                            {"expect", QJsonObject{{transaction.path, current}}},
                            {"set", QJsonObject{{transaction.path, Snapshot(key, changed).Value()}}}};
        if (!transaction.once.isEmpty()) {
            request["receipt"] = transaction.once;
            request["retriable"] = true;
        }
        // Counted before the callback copies the transaction. Counted afterwards, the copy would
        // stay at its old number and the limit on tries would never be reached.
        ++transaction.tries;
        link.Request(request, transaction.token, [=, this](const QJsonObject& answer) {
            // A conflict brings the node's present value, so no new read is needed. If `change`
            // adds one to 5, the try expects 5 and sets 6; when the answer says 8, the next
            // expects 8 and sets 9. The conflict of try 200 is passed on as the failure.
            if (answer["error"] == database_error::kConflict && transaction.tries < kMaxTransactionTries) {
                return Commit(transaction, answer["value"]);
            }
            // The server's value is given, not the one worked out here, since a repeated `once`
            // may bring back the result of an earlier try.
            if (!FailOnError(transaction.task, answer)) transaction.task.Resolve({key, answer["value"]});
        });
    }

    void Attach(int id) {
        Listener& listener = listeners.at(id);
        // At most one request per listener is under way, however many causes call for one.
        if (std::exchange(listener.asked, true)) return;
        link.Request(listener.request, link.Token, [this, id, token = link.Token](const QJsonObject& answer) {
            // The listener may have been dropped while the request was under way. Ids only count
            // up, so this one cannot belong to a newer listener.
            if (!listeners.contains(id)) return;
            Listener& answered = listeners.at(id);
            answered.asked = false;
            answered.refused = answer.contains("error");
            // If the session changed in between, `AttachRefused` ran before this refusal was known
            // and passed the listener over, so it asks again here under the new token.
            if (answered.refused && token != link.Token) Attach(id);
        });
    }

    // The server ends the listeners of a session that ends, and refuses those that it may not have.
    void AttachRefused() {
        for (auto& [id, listener] : listeners) {
            // The mark is cleared before asking, and only a new refusal sets it again.
            if (std::exchange(listener.refused, false)) Attach(id);
        }
    }

    void Deliver(const QJsonObject& frame) {
        const auto found = listeners.find(frame["listener"].toInt());
        // A result may still arrive for a listener that has been removed or has lost its owner; it
        // is dropped.
        if (found == listeners.end() || !found->second.IsLive()) return;
        Listener& listener = found->second;
        Pages pages(listener.request);
        pages.Add(frame);
        const Snapshot now = pages.Finish();
        // The new result is stored before the handler runs, and the handler gets the previous one.
        // `listener` stays valid even if the handler attaches others, because a map does not move
        // its entries.
        listener.hear(std::exchange(listener.result, now), now);
    }

    // Removal only clears a flag, and entries are erased here, from `Step`, so a handler may end
    // its own listener while `Deliver` still uses it.
    void DropEndedListeners() {
        std::erase_if(listeners, [this](const auto& entry) {
            if (entry.second.IsLive()) return false;
            link.Request({{"op", "unlisten"}, {"listener", entry.first}}, link.Token);
            return true;
        });
    }

    // A new connection knows nothing of the old one's listeners and promises.
    void Restore() {
        for (const auto& [id, listener] : listeners) Attach(id);
        // All accepted writes go in one request. Their paths were checked when they were first
        // sent, so the optional holds a value.
        if (!farewells.isEmpty()) link.Request(*SetRequest("on_disconnect", farewells), link.Token);
    }

    DatabaseLink link;
    QRandomGenerator& random;
    std::map<int, Listener> listeners{};
    int last_listener = 0;
    QJsonObject farewells{};  // The writes on disconnect that the server has accepted in this session.
    qint64 last_key_time = 0;
    // The context for continuations that use these parts. Declared last, it is destroyed first,
    // while the members above still exist.
    QObject lifetime{};
};

// Works on a copy, so a query can serve as the base for several others. A later choice of the same
// name replaces the earlier one.
DatabaseQuery DatabaseQuery::With(const QString& name, const QJsonValue& value) const {
    DatabaseQuery query = *this;
    query.choice_.insert(name, value);
    return query;
}

DatabaseQuery DatabaseQuery::OrderByChild(const QString& key) const { return With("order_by", key); }
// Inserting undefined removes the entry, which brings back the default order by key.
DatabaseQuery DatabaseQuery::OrderByKey() const { return With("order_by", QJsonValue::Undefined); }
DatabaseQuery DatabaseQuery::StartAt(const QJsonValue& value) const { return With("start", value); }
DatabaseQuery DatabaseQuery::EndAt(const QJsonValue& value) const { return With("end", value); }
DatabaseQuery DatabaseQuery::EqualTo(const QJsonValue& value) const { return StartAt(value).EndAt(value); }
DatabaseQuery DatabaseQuery::LimitToFirst(int count) const {
    // Set explicitly, so that it also undoes an earlier `LimitToLast`.
    return With("limit", count).With("backwards", false);
}
DatabaseQuery DatabaseQuery::LimitToLast(int count) const {
    return With("limit", count).With("backwards", true);
}

Task<Snapshot> DatabaseQuery::GetValue() const {
    Database::Parts& parts = *database_->parts_;
    const Task<Snapshot> task;
    parts.ReadPages(QueryRequest("read", keys_, choice_), parts.link.Token, task);
    return task;
}

DatabaseListener DatabaseQuery::OnValue(const QObject* owner, Handler handler) const {
    return Listen(Hearing::Value, owner, std::move(handler));
}

DatabaseListener DatabaseQuery::OnChildAdded(const QObject* owner, Handler handler) const {
    return Listen(Hearing::ChildAdded, owner, std::move(handler));
}

DatabaseListener DatabaseQuery::OnChildChanged(const QObject* owner, Handler handler) const {
    return Listen(Hearing::ChildChanged, owner, std::move(handler));
}

// The server sends whole results; what is new in one is worked out here, across connections too.
DatabaseListener DatabaseQuery::Listen(Hearing hearing, const QObject* owner, Handler handler) const {
    auto request = QueryRequest("listen", keys_, choice_);
    // With an invalid key nothing is registered: the handler is never called, and `Remove` on the
    // empty handle does nothing.
    if (!request) return {};
    const auto attached = std::make_shared<bool>(true);
    const QPointer<const QObject> guard(owner);
    const auto hear = [=](const std::optional<Snapshot>& before, const Snapshot& now) {
        if (hearing == Hearing::Value) {
            // The first result is always heard, even null. Later ones are heard only if they
            // differ, so a result sent again after a reconnection stays silent.
            if (!before || before->Value() != now.Value()) handler(now);
            return;
        }
        // Without an earlier result every lookup below gives undefined, so all children count as
        // added.
        const QJsonValue known = before ? before->Value() : QJsonValue();
        for (const Snapshot& child : now.Children()) {
            const QJsonValue old = known[child.Key()];
            const Hearing news = old.isUndefined() ? Hearing::ChildAdded : Hearing::ChildChanged;
            // From {a: 1, b: 2} to {b: 3, c: 4}, `ChildAdded` hears c and `ChildChanged` hears b;
            // that a has gone is not told. The flag and owner are checked for each child, because
            // the handler may end either halfway through the list.
            if (news == hearing && old != child.Value() && *attached && guard) handler(child);
        }
    };

    Database::Parts& parts = *database_->parts_;
    const int id = ++parts.last_listener;
    // The id travels with the request, and `Deliver` finds the listener by the same id in each
    // result.
    request->insert("listener", id);
    parts.listeners.emplace(id, Database::Parts::Listener{*request, guard, attached, hear});
    // The entry must be in the map first, because `Attach` looks it up with `at`, which throws for
    // an unknown id.
    parts.Attach(id);
    return DatabaseListener(attached);
}

DatabaseReference DatabaseReference::Child(const QString& key) const {
    // The key is not split, so "a/b" does not mean two steps; its slash makes it invalid once a
    // request is built.
    return {*database_, keys_ + QStringList(key)};
}
DatabaseReference DatabaseReference::Push() const { return Child(database_->NewKey()); }
// For the root the index is -1, for which `value` returns an empty string.
QString DatabaseReference::Key() const { return keys_.value(keys_.size() - 1); }

Task<> DatabaseReference::SetValue(const QJsonValue& value) const {
    return database_->parts_->Write(SetRequest("write", OneValue(keys_, value)));
}

Task<> DatabaseReference::SetRawJson(const QString& json) const {
    // A document cannot be a plain value, so the text is read inside a list.
    const QJsonArray list = QJsonDocument::fromJson('[' + json.toUtf8() + ']').array();
    // Malformed or empty text gives no element and "1, 2" gives two; both fail as invalid.
    return list.size() == 1 ? SetValue(list.first()) : database_->parts_->Write(std::nullopt);
}

Task<> DatabaseReference::RemoveValue() const { return SetValue(QJsonValue()); }

Task<> DatabaseReference::UpdateChildren(const QJsonObject& values) const {
    return UpdateChildrenIf({}, values);
}

Task<> DatabaseReference::UpdateChildrenIf(const QJsonObject& expected, const QJsonObject& values) const {
    const auto conditions = Rooted(keys_, expected);
    auto request = conditions ? SetRequest("write", Rooted(keys_, values)) : std::nullopt;
    // Without conditions "expect" is left out, which is how `UpdateChildren` makes a plain write.
    if (request && !conditions->isEmpty()) request->insert("expect", *conditions);
    return database_->parts_->Write(request);
}

Task<Snapshot> DatabaseReference::RunTransaction(const QObject* owner, Transaction change,
                                                 const QString& once) const {
    Database::Parts* parts = database_->parts_.get();
    // The token is fixed here, so every try belongs to the player who started the transaction,
    // even if another signs in meanwhile.
    const Database::Parts::Transaction transaction{keys_.join('/'), parts->link.Token, once, owner,
                                                   std::move(change)};
    GetValue().Then(&parts->lifetime, [parts, transaction](const Result<Snapshot>& current) {
        // The value read may be out of date by now; the commit's condition then fails and brings
        // the present one. A failed read settles the transaction with its own failure.
        current.Ok() ? parts->Commit(transaction, current.value.Value()) : transaction.task.Settle(current);
    });
    return transaction.task;
}

Task<> DatabaseReference::SetValueOnDisconnect(const QJsonValue& value) const {
    Database::Parts* parts = database_->parts_.get();
    const Task<> task = parts->Write(SetRequest("on_disconnect", OneValue(keys_, value)));
    task.Then(&parts->lifetime,
              [parts, value, path = keys_.join('/'), token = parts->link.Token](const Result<>& result) {
                  // Remembered only once accepted, and only if the session is still the same,
                  // since `SetSessionToken` has otherwise emptied the list and a late answer would
                  // put an old player's write back.
                  if (result.Ok() && token == parts->link.Token) parts->farewells.insert(path, value);
              });
    return task;
}

Database::Database(Network& network, const QUrl& server, QRandomGenerator& random)
    : parts_(new Parts{{network, server.resolved(QUrl("/db"))}, random}) {
    parts_->link.OnListenerResult = [this](const QJsonObject& frame) { parts_->Deliver(frame); };
    parts_->link.OnConnected = [this](bool again) {
        // Listeners and writes on disconnect are asked for before the event, so requests started
        // by its handlers come after them.
        parts_->Restore();
        if (again) Reconnected.Emit();
    };
}

// Defined here because `Parts` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Database::~Database() = default;

bool Database::IsValidKey(const QString& key) {
    const auto is_forbidden = [](QChar letter) {
        return letter < u' ' || QStringView(u"/.#$[]\x7f").contains(letter);
    };
    // The limit counts UTF-8 bytes, not letters: "é" takes two, so 128 of them fit. A lone
    // surrogate is refused, as it has no UTF-8 form.
    return !key.isEmpty() && key.isValidUtf16() && key.toUtf8().size() <= kMaxKeyBytes &&
           std::ranges::none_of(key, is_forbidden);
}

QJsonValue Database::ServerTimestamp() { return QJsonObject{{".sv", "timestamp"}}; }

DatabaseReference Database::Root() { return {*this, {}}; }

Task<> Database::UpdateChildren(EncodedUpdate update) {
    if (!update.request_) return parts_->Write(std::nullopt);
    const Task<> task;
    parts_->link.RequestEncoded(std::move(*update.request_), parts_->link.Token, Parts::Settler(task));
    return task;
}
DatabaseReference Database::Reference(const QString& path) { return {*this, SplitPath(path)}; }

// The time, then a random number, both in base 36 and of fixed width.
QString Database::NewKey() {
    constexpr int kBase = 36;
    // Nine digits hold about 3,200 years of milliseconds. A 64-bit number can need thirteen, as
    // twelve reach only about a quarter of its range. With fixed widths, comparing keys as text
    // agrees with comparing their times.
    constexpr int kTimeDigits = 9;
    constexpr int kRandomDigits = 13;
    // Keys made within one millisecond, or after the clock has moved back, still ascend: two calls
    // at time 1000 use 1000 and 1001.
    parts_->last_key_time = std::max(parts_->last_key_time + 1, parts_->link.ServerTime());
    return QString::number(parts_->last_key_time, kBase).rightJustified(kTimeDigits, '0') +
           QString::number(parts_->random.generate64(), kBase).rightJustified(kRandomDigits, '0');
}

void Database::SetSessionToken(const QString& token) {
    // The new token is in place before anything below runs, because `AttachRefused` sends its
    // requests under it. Setting the same token again changes nothing.
    if (std::exchange(parts_->link.Token, token) == token) return;
    // These belonged to the session that ended; kept, they would be sent again by `Restore` under
    // the next player.
    parts_->farewells = {};
    parts_->AttachRefused();
}

void Database::Step(double dt) {
    // Ended listeners go first, so that the last one to leave no longer counts as a reason to stay
    // connected.
    parts_->DropEndedListeners();
    parts_->link.StayConnected = !parts_->listeners.empty() || !parts_->farewells.isEmpty();
    parts_->link.Step(dt);
}

}  // namespace koz
