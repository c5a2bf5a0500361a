#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <csignal>

#include "platform/database_fixture.h"
#include "platform/socket_network.h"
#include "process/server_process.h"
#include "server/store/tree.h"
#include "support/scratch_database.h"

namespace koz {
namespace {

// The game's client and the real koz-server, over sockets and in real time.
class DatabaseProcessTest : public OnEachEngine {
protected:
    void SetUp() override {
        OnEachEngine::SetUp();
        if (IsSkipped()) return;
        Start(0);
        db_.emplace(network_, QUrl(QString::fromStdString(server_->Url())), random_);
    }

    void Start(int port) {
        server_.emplace(folder_.Path(), ServerProcess::kCheapAccounts + ("database = " + Location()), port);
    }

    // Returns the new account's id.
    QString SignUp() {
        const auto call =
            network_.Fetch({.method = HttpRequest::Method::Post,
                            .url = QUrl(QString::fromStdString(server_->Url() + "/accounts/create")),
                            .content_type = "application/json",
                            .body = R"({"email": "ada@koz.test", "password": "long enough"})"});
        std::optional<Result<HttpResponse>> response;
        WaitUntil([&] { return response || (response = call->Poll()); });
        const QJsonValue account = Json(response.value().value.body);
        token_ = account["token"].toString();
        db_->SetSessionToken(token_);
        return account["user_id"].toString();
    }

    bool WaitUntil(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(std::chrono::minutes(1));
        QElapsedTimer frame;
        for (frame.start(); !done() && !deadline.hasExpired();) {
            QThread::msleep(5);
            QCoreApplication::processEvents();
            db_->Step(static_cast<double>(frame.restart()) / 1000);
        }
        return done();
    }

    ChildProcess Operator(const std::string& option, const std::string& argument) {
        return RunServer({"--database", Location(), option, argument});
    }

    QJsonValue Stored(const QString& path) {
        return Json(QByteArray::fromStdString(Operator("--get", path.toStdString()).ReadLine()));
    }

    TemporaryFolder folder_;
    std::optional<ServerProcess> server_;
    SocketNetwork network_;
    QRandomGenerator random_;
    std::optional<Database> db_;
    QString token_;
    QObject owner_;
};

TEST_P(DatabaseProcessTest, KillingTheServerUnderWritesLosesNothingAcknowledged) {
    constexpr int kWrites = 1000;
    const QString record = "userlist/" + SignUp();
    // Each write builds on the one before, so one that is lost or repeated makes the next fail.
    int acknowledged = 0;
    for (int i = 0; i < kWrites; ++i) {
        db_->Reference(record)
            .UpdateChildrenIf({{"coin", i > 0 ? QJsonValue(i) : QJsonValue()}},
                              {{"coin", i + 1}, {"fcb_coin", -i - 1}})
            .Then(&owner_, [&acknowledged](const Result<>& result) { acknowledged += result.Ok(); });
    }
    const int port = server_->Port();
    for (const int milestone : {100, 400, 700}) {
        ASSERT_TRUE(WaitUntil([&] { return acknowledged >= milestone; }));
        ASSERT_EQ(server_->Stop(SIGKILL), -SIGKILL);
        const QJsonValue stored = Stored(record);
        EXPECT_GE(stored["coin"].toInt(), acknowledged);
        EXPECT_EQ(stored["coin"].toInt(), -stored["fcb_coin"].toInt());
        Start(port);
    }
    EXPECT_TRUE(WaitUntil([&] { return acknowledged == kWrites; })) << acknowledged;
    EXPECT_EQ(Stored(record + "/coin"), kWrites);
}

// PostgreSQL carries out what a server has sent it even once that server is gone, so a write under way when
// its server is killed may still commit, or be undone. The game hears of neither from the dead server, sends
// the write again to the next one, and it counts once.
TEST_P(DatabaseProcessTest, AWriteLeftUnderWayByAKilledServerCountsOnce) {
    if (GetParam() == SqlEngine::Sqlite) GTEST_SKIP() << "SQLite commits inside the server";
    const QString user = SignUp();
    const std::string coin = ("userlist/" + user + "/coin").toStdString();
    server::Sql watcher(Location());
    const auto stored = [&watcher, &coin] {
        const boost::json::value found = server::Tree(watcher).Get(server::ParsePath(coin));
        return found.is_null() ? 0 : found.as_int64();
    };
    const int port = server_->Port();
    std::int64_t balance = 0;
    struct Undone {};
    for (const bool commits : {true, false}) {
        SCOPED_TRACE(commits ? "committed after the kill" : "undone after the kill");
        const std::int64_t before = balance++;
        std::optional<Result<Snapshot>> raised;
        const QString once = db_->NewKey();
        server::Sql blocker(Location());
        try {
            blocker.Write([&] {
                // The write's receipt is written last, just before the commit that the server sends along
                // with it: a twin that is never committed holds it there, and nothing else that the server
                // does.
                blocker.Execute("INSERT INTO receipts (id, result, expires) VALUES (?, 'null', 0)",
                                {(once + "/" + user).toStdString()});
                const auto add = [](const Snapshot& found) { return found.Integer().value_or(0) + 1; };
                db_->Reference(QString::fromStdString(coin))
                    .RunTransaction(&owner_, add, once)
                    .Then(&owner_, [&raised](const Result<Snapshot>& result) { raised = result; });
                std::optional<std::string> waiting;
                EXPECT_TRUE(WaitUntil([&] {
                    return (waiting = watcher.QueryValue(
                                "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND "
                                "wait_event_type = 'Lock' AND query LIKE 'INSERT%receipts%'"))
                        .has_value();
                }));
                EXPECT_EQ(server_->Stop(SIGKILL), -SIGKILL);
                if (!commits && waiting)
                    watcher.QueryValue("SELECT pg_terminate_backend(?, 10000)", {*waiting});
                throw Undone{};  // The twin goes, and the write left under way, if any, commits.
            });
        } catch (const Undone&) {
        }
        ASSERT_TRUE(WaitUntil([&] { return stored() == (commits ? balance : before); })) << stored();
        ASSERT_FALSE(raised) << "answered before its commit";
        Start(port);
        ASSERT_TRUE(WaitUntil([&raised] { return raised.has_value(); }));
        EXPECT_TRUE(raised->Ok()) << (raised->failure ? raised->failure->code.toStdString() : "");
        EXPECT_EQ(raised->value.Integer(), balance);
        EXPECT_EQ(stored(), balance);
    }
}

TEST_P(DatabaseProcessTest, ShuttingDownWritesWhatWasPromisedOnDisconnect) {
    const QString status = "whoisonline/" + SignUp() + "/status";
    const Task<> promised = db_->Reference(status).SetValueOnDisconnect("Offline");
    ASSERT_TRUE(WaitUntil([&promised] { return promised.IsCompleted(); }));
    EXPECT_EQ(server_->Stop(SIGTERM), 0);
    EXPECT_EQ(Stored(status), "Offline");
}

TEST_P(DatabaseProcessTest, TheOperatorsWriteReachesARunningGame) {
    QString heard;
    db_->Reference("config/variable/randomclass").OnValue(&owner_, [&heard](const Snapshot& flag) {
        heard = flag.Text();
    });
    ASSERT_TRUE(WaitUntil([&heard] { return heard == "A"; }));
    for (const char* bad : {"config/variable/randomclass=B", "=null", "config/=null", "1"}) {
        EXPECT_EQ(Operator("--set", bad).Wait(), 2) << bad;
    }
    EXPECT_EQ(Operator("--set", R"(config/variable/randomclass="B")").Wait(), 0);
    EXPECT_TRUE(WaitUntil([&heard] { return heard == "B"; }));
}

// A second server on the same database, with a game of its own signed in as the same player.
class TwoServersTest : public DatabaseProcessTest {
protected:
    void SetUp() override {
        DatabaseProcessTest::SetUp();
        if (IsSkipped()) return;
        other_.emplace(other_folder_.Path(),
                       ServerProcess::kCheapAccounts + ("region = r2\ndatabase = " + Location()));
        other_db_.emplace(network_, QUrl(QString::fromStdString(other_->Url())), other_random_);
        user_id_ = SignUp();
        other_db_->SetSessionToken(token_);
    }

    bool WaitUntilBoth(const std::function<bool()>& done) {
        return WaitUntil([&] {
            other_db_->Step(0.005);
            return done();
        });
    }

    TemporaryFolder other_folder_;
    std::optional<ServerProcess> other_;
    QRandomGenerator other_random_{2};
    std::optional<Database> other_db_;
    QString user_id_;
};

TEST_P(TwoServersTest, RaisesRacingThroughBothCountOnceAlsoWhenOneIsKilled) {
    constexpr int kRaises = 100;
    const QString coin = "userlist/" + user_id_ + "/coin";
    std::set<qint64> committed;
    int acknowledged = 0;
    // A failed try is tried again as the same raise, which the receipt keeps from counting twice.
    std::function<void(Database&, QString)> raise = [&](Database& db, const QString& once) {
        const auto add = [](const Snapshot& found) { return found.Integer().value_or(0) + 1; };
        db.Reference(coin)
            .RunTransaction(&owner_, add, once)
            .Then(&owner_, [&, once](const Result<Snapshot>& result) {
                if (!result.Ok()) return raise(db, once);
                ++acknowledged;
                committed.insert(result.value.Integer().value_or(0));
            });
    };
    for (int i = 0; i < kRaises; ++i) {
        for (Database* db : {&*db_, &*other_db_}) raise(*db, db->NewKey());
    }
    const int port = server_->Port();
    ASSERT_TRUE(WaitUntilBoth([&] { return acknowledged >= kRaises / 2; }));
    ASSERT_EQ(server_->Stop(SIGKILL), -SIGKILL);
    EXPECT_GE(Stored(coin).toInt(), acknowledged);
    Start(port);
    EXPECT_TRUE(WaitUntilBoth([&] { return acknowledged == 2 * kRaises; })) << acknowledged;
    EXPECT_EQ(std::ssize(committed), 2 * kRaises);
    EXPECT_EQ(Stored(coin).toInt(), 2 * kRaises);
}

TEST_P(TwoServersTest, AListenerHearsTheOtherServersWritesInTheirOrder) {
    constexpr int kWrites = 100;
    const QString coin = "userlist/" + user_id_ + "/coin";
    std::vector<qint64> heard;
    other_db_->Reference(coin).OnValue(&owner_, [&heard](const Snapshot& value) {
        if (value.Integer()) heard.push_back(*value.Integer());
    });
    // One commit after another, each of which the listener may hear.
    std::function<void(int)> write = [&](int value) {
        db_->Reference(coin).SetValue(value).Then(&owner_, [&, value](const Result<>&) {
            if (value < kWrites) write(value + 1);
        });
    };
    write(1);
    EXPECT_TRUE(WaitUntilBoth([&] { return !heard.empty() && heard.back() == kWrites; }));
    // Each value heard is above the one before: none comes twice or out of order.
    EXPECT_TRUE(std::ranges::adjacent_find(heard, std::greater_equal<>()) == heard.end()) << heard.size();
    EXPECT_GT(heard.size(), 1);
}

// A server announces its writes just after their commit, and may be gone in between.
TEST_P(TwoServersTest, AListenerHearsAWriteWhoseServerLeftWithoutTellingAnyone) {
    const QString coin = "userlist/" + user_id_ + "/coin";
    std::vector<qint64> heard;
    other_db_->Reference(coin).OnValue(&owner_, [&heard](const Snapshot& value) {
        if (value.Integer()) heard.push_back(*value.Integer());
    });
    {
        server::Sql silent(Location());
        QElapsedTimer known;
        known.start();
        WaitUntilBoth([&known] { return known.elapsed() > 2500; });  // Long enough to be seen there.
        silent.Write(
            [&silent, &coin] { server::Tree(silent).Set(server::ParsePath(coin.toStdString()), 7); });
    }
    EXPECT_TRUE(WaitUntilBoth([&heard] { return !heard.empty() && heard.back() == 7; }));
}

KOZ_ON_EACH_ENGINE(DatabaseProcessTest);
KOZ_ON_EACH_ENGINE(TwoServersTest);

}  // namespace
}  // namespace koz
