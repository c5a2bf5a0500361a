#include <thread>

#include "platform/database_fixture.h"
#include "server/backend.h"
#include "support/scratch_database.h"

namespace koz {
namespace {

using testing::ElementsAre;
using Heard = std::vector<std::string>;

DatabaseQuery::Handler Into(Heard& heard) {
    return [&heard](const Snapshot& node) {
        heard.push_back((node.Key() + "=" + node.RawJson()).toStdString());
    };
}

QStringList KeysOf(const Snapshot& node) {
    QStringList keys;
    for (const Snapshot& child : node.Children()) keys << child.Key();
    return keys;
}

class DatabaseTest : public testing::Test, public DatabaseWorld {
protected:
    QString CoinPath() const { return "userlist/" + ada_.id + "/coin"; }

    LoopbackServer& server_ = AddServer();
    Client& ada_ = AddClient("ada");
    Client& admin_ = AddClient("admin");
};

TEST_F(DatabaseTest, ValuesComeBackExactlyAndInOrder) {
    const DatabaseReference record = ada_.db.Reference("/userlist").Child(ada_.id);
    record.SetRawJson(
        R"({"gone": 1, "places": {"10": "j", "2": "b", "a": "x", "-1": "m", "01": "z", "1000000000000000000": "l"},
            "at": {".sv" : "timestamp"}})");
    record.UpdateChildren(
        {{"coin", 9'007'199'254'740'993LL}, {"gone", QJsonValue()}, {"name", QString("Ş😀").left(2)}});
    const Snapshot read = Await(record.GetValue()).value;

    EXPECT_EQ(KeysOf(read), QStringList({"at", "coin", "name", "places"}));
    // Only the plain spellings of numbers that the server keeps as numbers sort by size.
    EXPECT_EQ(KeysOf(read.Child("places")), QStringList({"2", "10", "-1", "01", "1000000000000000000", "a"}));
    EXPECT_EQ(KeysOf(read.Child("places")),
              KeysOf(Await(record.Child("places").OrderByKey().GetValue()).value));
    EXPECT_EQ(read.Child("coin").Integer(), 9'007'199'254'740'993);
    EXPECT_TRUE(read.Child("name").Text().startsWith("Ş"));
    EXPECT_NEAR(read.Child("at").Integer().value(), server_.Now(), 200);
    EXPECT_EQ(read.Value(), server_.Read("userlist/" + ada_.id));
    EXPECT_FALSE(Await(record.Child("gone").GetValue()).value.Exists());
}

TEST_F(DatabaseTest, BadRequestsFailAndHarmNothing) {
    server_.Write("list/a", 1);
    const DatabaseReference list = admin_.db.Reference("list");
    for (const QString key : {"", "a/b", "a.b", "$", "\n"}) {
        EXPECT_EQ(Outcome(list.Child(key).RemoveValue()), database_error::kInvalid);
        EXPECT_EQ(Outcome(list.SetValue(QJsonObject{{key, 1}})), database_error::kInvalid);
    }
    EXPECT_EQ(Outcome(admin_.db.Reference("list/").RemoveValue()), database_error::kInvalid);
    EXPECT_EQ(Outcome(admin_.db.Reference("").GetValue()), database_error::kInvalid);
    EXPECT_EQ(Outcome(list.UpdateChildren({{"", QJsonValue()}})), database_error::kInvalid);
    EXPECT_EQ(Outcome(list.SetRawJson("{broken")), database_error::kInvalid);
    EXPECT_EQ(Outcome(list.SetRawJson(QString("[").repeated(50) + "1" + QString("]").repeated(50))),
              database_error::kInvalid);
    EXPECT_EQ(Outcome(list.SetValue(QString(1'000'000, 'x'))), database_error::kTooLarge);
    EXPECT_EQ(Outcome(ada_.Coin().SetValue(QString(20'000, 'x'))), database_error::kTooLarge);
    EXPECT_EQ(Outcome(list.UpdateChildrenIf({{"a", 2}}, {{"a", 3}})), database_error::kConflict);
    EXPECT_EQ(Outcome(ada_.db.Reference("list").RemoveValue()), database_error::kPermissionDenied);
    // From the root too, paths are checked and written as from anywhere else.
    EXPECT_EQ(Outcome(admin_.db.Root().UpdateChildren({{"list/a/", 4}})), database_error::kInvalid);
    EXPECT_EQ(Outcome(admin_.db.Root().UpdateChildren({{"/list/b", 2}})), "ok");
    EXPECT_EQ(server_.Read("list"), Json(R"({"a": 1, "b": 2})"));
}

// An update made ready on another thread goes, and is checked, as the same update would.
TEST_F(DatabaseTest, AnUpdateEncodedAheadIsWrittenAndRefusedAsItsValuesWouldBe) {
    server_.Write("list/a", 1);
    QJsonValue deep = 1;
    for (int level = 0; level < 50; ++level) deep = QJsonObject{{"d", deep}};
    const std::pair<QJsonObject, const char*> refused[] = {
        {{{"list/a/", 4}}, database_error::kInvalid},
        {{{"list/deep", deep}}, database_error::kInvalid},
        {{{"list/big", QString(1'000'000, 'x')}}, database_error::kTooLarge},
    };
    for (const auto& [values, failure] : refused) {
        std::optional<EncodedUpdate> made;
        std::thread([&made, &values] { made.emplace(values); }).join();
        EXPECT_EQ(Outcome(admin_.db.UpdateChildren(*made)), failure) << failure;
    }
    EXPECT_EQ(Outcome(ada_.db.UpdateChildren(EncodedUpdate({{"list/a", 2}}))),
              database_error::kPermissionDenied);
    EXPECT_EQ(server_.Read("list"), Json(R"({"a": 1})"));

    std::optional<EncodedUpdate> made;
    std::thread([&made] {
        made.emplace(
            QJsonObject{{"/list/b", QJsonObject{{"c", QString("Ş😀").left(2)}}}, {"list/a", QJsonValue()}});
    }).join();
    EXPECT_EQ(Outcome(admin_.db.UpdateChildren(*made)), "ok");
    EXPECT_EQ(server_.Read("list").toObject().keys(), QStringList({"b"}));
    EXPECT_TRUE(server_.Read("list/b/c").toString().startsWith("Ş"));
}

TEST_F(DatabaseTest, ThousandsOfOperationsAndLongListsGetThrough) {
    constexpr int kUsers = 3000;
    const DatabaseReference users = admin_.db.Reference("userlist");
    QStringList keys;
    for (int i = 0; i < kUsers; ++i) {
        const DatabaseReference user = users.Push();
        user.SetValue(QJsonObject{{"fcb_coin", -i}, {"IMG", QString(300, 'x')}});
        keys << user.Key();
    }
    EXPECT_EQ(KeysOf(Await(users.GetValue()).value), keys);
    EXPECT_EQ(KeysOf(Await(users.OrderByKey().LimitToLast(2000).GetValue()).value), keys.last(2000));
    std::ranges::reverse(keys);
    const auto richest = users.OrderByChild("fcb_coin").StartAt(-kUsers).EndAt(-1).LimitToFirst(2500);
    EXPECT_EQ(KeysOf(Await(richest.GetValue()).value), keys.first(2500));
}

// Together they would make a frame larger than the server takes, so each goes in a frame of its own.
TEST_F(DatabaseTest, LargeWritesStartedTogetherAllArrive) {
    const QString large(600'000, 'x');
    const Task<> first = admin_.db.Reference("big/1").SetValue(large);
    const Task<> second = admin_.db.Reference("big/2").SetValue(large);
    EXPECT_EQ(Outcome(first), "ok");
    EXPECT_EQ(Outcome(second), "ok");
    EXPECT_EQ(server_.Read("big/2"), large);
}

// Only so many requests are on their way at once. One that waits its turn for longer than the patience still
// gets its answer, as long as those before it get theirs.
TEST_F(DatabaseTest, AQueueThatTakesLongerThanThePatienceIsAllAnswered) {
    admin_.network.SetDelay(0.5, 0.5);
    std::vector<Task<>> writes;
    for (int i = 0; i < 500; ++i)
        writes.push_back(admin_.db.Reference("list/" + QString::number(i)).SetValue(i));
    const double started = server_.Now();
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::all_of(writes, &Task<>::IsCompleted); }, 60));
    EXPECT_GT(server_.Now() - started, Database::kPatience * 1000);
    EXPECT_EQ(std::ranges::count_if(writes, [](const Task<>& write) { return !write.GetResult().Ok(); }), 0);
}

// However many large answers arrive at once, a step reads about one of them, so that no frame is long.
TEST_F(DatabaseTest, LargeAnswersThatArriveTogetherAreReadOneAStepAndInOrder) {
    constexpr int kNodes = 4;
    constexpr int kCharacters = 300'000;
    admin_.network.SetDelay(0.02, 0.02);
    std::vector<Task<Snapshot>> reads;
    for (int node = 0; node < kNodes; ++node) {
        const QString path = "big/" + QString::number(node);
        server_.Write(path, QString(kCharacters, QChar(u'a' + node)));
        reads.push_back(admin_.db.Reference(path).GetValue());
    }

    std::vector<int> read_at(kNodes, -1);
    int step = 0;
    ASSERT_TRUE(WaitUntil([&] {
        for (int node = 0; node < kNodes; ++node) {
            if (read_at[node] < 0 && reads[node].IsCompleted()) read_at[node] = step;
        }
        ++step;
        return std::ranges::none_of(read_at, [](int at) { return at < 0; });
    }));
    for (int node = 0; node < kNodes; ++node)
        EXPECT_EQ(reads[node].GetResult().value.Text(), QString(kCharacters, QChar(u'a' + node)));
    EXPECT_TRUE(std::ranges::adjacent_find(read_at, std::greater_equal()) == read_at.end())
        << testing::PrintToString(read_at);
}

TEST_F(DatabaseTest, ListenersHearChangesAlsoAcrossALostConnection) {
    const QString path = "invites/" + ada_.id;
    server_.Write(path, Json(R"({"old": {"at": 1}, "a": {"at": 5}})"));
    const DatabaseQuery recent = ada_.db.Reference(path).OrderByChild("at").StartAt(5);
    Heard added, changed, values, orphaned;
    recent.OnChildAdded(&ada_, Into(added));
    recent.OnChildChanged(&ada_, Into(changed));
    DatabaseListener value = ada_.db.Reference(path + "/b/at").OnValue(&ada_, Into(values));
    recent.OnChildAdded(std::make_unique<QObject>().get(), Into(orphaned));
    Wait(1);
    Await(admin_.db.Reference(path + "/b/at").SetValue(6));
    Wait(1);

    ada_.network.Cut(20);
    server_.Write(path, Json(R"({"old": {"at": 9}, "a": {"at": 7}, "b": {"at": 6}, "c": {"at": 8}})"));
    Wait(40);
    value.Remove();
    server_.Write("invites", QJsonValue());
    Wait(1);

    EXPECT_THAT(added, ElementsAre(R"(a={"at":5})", R"(b={"at":6})", R"(c={"at":8})", R"(old={"at":9})"));
    EXPECT_THAT(changed, ElementsAre(R"(a={"at":7})"));
    EXPECT_THAT(values, ElementsAre("at=null", "at=6"));
    EXPECT_THAT(orphaned, ElementsAre());
}

// A listener removed by another's handler hears nothing more, also of a change that both heard at once.
TEST_F(DatabaseTest, AListenerFallsSilentAsSoonAsItIsRemoved) {
    const QString path = "invites/" + ada_.id + "/at";
    Heard heard;
    DatabaseListener second;
    ada_.db.Reference(path).OnValue(&ada_, [&second](const Snapshot& node) {
        if (node.Exists()) second.Remove();
    });
    second = ada_.db.Reference(path).OnValue(&ada_, Into(heard));
    Wait(1);
    server_.Write(path, 1);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("at=null"));
}

TEST_F(DatabaseTest, OperationsAndListenersFollowTheSession) {
    Heard heard;
    ada_.Coin().OnValue(&ada_, Into(heard));
    Wait(1);
    const Task<Snapshot> before = ada_.Earn(1);
    Await(before);
    const Task<> last = ada_.Coin().SetValue(2);
    const Task<Snapshot> raise = ada_.Earn(1);  // Its change is offered after the sign-out.
    ada_.db.SetSessionToken("");
    const Task<> after = ada_.Coin().SetValue(3);
    EXPECT_EQ(Outcome(last), "ok");
    EXPECT_EQ(Await(raise).value.Integer(), 3);
    EXPECT_EQ(Outcome(after), database_error::kPermissionDenied);

    heard.clear();
    server_.Write(CoinPath(), 4);
    Wait(1);
    EXPECT_THAT(heard, testing::Not(testing::Contains("coin=4")));
    ada_.db.SetSessionToken(server_.NewSession("ada").token);
    Wait(1);
    EXPECT_THAT(heard, testing::Contains("coin=4"));

    ada_.db.SetSessionToken("forged");
    EXPECT_EQ(Outcome(ada_.Coin().GetValue()), database_error::kPermissionDenied);
}

TEST_F(DatabaseTest, OnlyAConnectionAfterALossIsAReconnection) {
    int reconnections = 0;
    ada_.db.Reconnected.Listen(&ada_, [&reconnections] { ++reconnections; });
    EXPECT_EQ(Outcome(ada_.Coin().GetValue()), "ok");
    EXPECT_EQ(reconnections, 0);
    ada_.network.Cut(1);
    Wait(2);
    EXPECT_EQ(Outcome(ada_.Coin().GetValue()), "ok");
    EXPECT_EQ(reconnections, 1);
}

TEST_F(DatabaseTest, TheWriteOnDisconnectFollowsEveryKindOfLoss) {
    const QString path = "whoisonline/" + ada_.id + "/status";
    const DatabaseReference status = ada_.db.Reference(path);
    EXPECT_EQ(Outcome(ada_.db.Reference("whoisonline/bora").SetValueOnDisconnect(1)),
              database_error::kPermissionDenied);
    status.SetValue("Online");
    ASSERT_EQ(Outcome(status.SetValueOnDisconnect("Offline")), "ok");
    ada_.db.Reconnected.Listen(&ada_, [status] { status.SetValue("Online"); });

    for (const CutKind kind : {CutKind::Noticed, CutKind::Silent}) {
        ada_.network.Cut(15, kind);
        Wait(14);
        EXPECT_EQ(server_.Read(path), "Offline");
        Wait(30);
        EXPECT_EQ(server_.Read(path), "Online");
    }
    // Back before the server has noticed: the old connection must not have the last word.
    ada_.network.Cut(1, CutKind::NoticedByClient);
    Wait(30);
    EXPECT_EQ(server_.Read(path), "Online");

    ada_.db.SetSessionToken("");
    Wait(1);
    EXPECT_EQ(server_.Read(path), "Offline");
}

// Another account signing in on the same game keeps its own promise across connections, and not the one
// that the first account's session was given, even when the answer comes after the change.
TEST_F(DatabaseTest, AWriteOnDisconnectStaysWithTheAccountThatAskedForIt) {
    const QString first = "whoisonline/" + ada_.id;
    ASSERT_EQ(Outcome(ada_.db.Reference(first + "/status").SetValueOnDisconnect("Offline")), "ok");
    const Task<> late = ada_.db.Reference(first + "/seen").SetValueOnDisconnect(1);
    const LoopbackServer::Session bora = server_.NewSession("bora");
    ada_.db.SetSessionToken(bora.token);
    ASSERT_EQ(Outcome(late), "ok");
    const QString path = "whoisonline/" + bora.user_id + "/status";
    const DatabaseReference status = ada_.db.Reference(path);
    ASSERT_EQ(Outcome(status.SetValue("Online")), "ok");
    ASSERT_EQ(Outcome(status.SetValueOnDisconnect("Offline")), "ok");
    ada_.db.Reconnected.Listen(&ada_, [status] { status.SetValue("Online"); });
    for (int cut = 0; cut < 2; ++cut) {
        ada_.network.Cut(15, CutKind::Noticed);
        Wait(14);
        EXPECT_EQ(server_.Read(path), "Offline") << cut;
        Wait(30);
        EXPECT_EQ(server_.Read(path), "Online") << cut;
    }
}

// The change belongs to a component that is gone, and may not be called.
TEST_F(DatabaseTest, ATransactionWhoseOwnerIsGoneChangesNothing) {
    server_.Write(CoinPath(), 5);
    bool called = false;
    auto owner = std::make_unique<QObject>();
    const Task<Snapshot> raise = ada_.Coin().RunTransaction(owner.get(), [&called](const Snapshot& coin) {
        called = true;
        return coin.Integer().value_or(0) + 1;
    });
    owner.reset();
    EXPECT_EQ(Outcome(raise), Failure::kCancelled);
    EXPECT_FALSE(called);
    EXPECT_EQ(server_.Read(CoinPath()), 5);
}

TEST_F(DatabaseTest, AWriteThatFailedIsNeverAppliedLater) {
    ada_.network.SetServerReachable(false);
    const Task<> unsent = ada_.Coin().SetValue(1);
    Wait(Database::kPatience + 0.1);
    ASSERT_TRUE(unsent.IsCompleted());
    EXPECT_EQ(Outcome(unsent), database_error::kUnavailable);

    ada_.network.SetServerReachable(true);
    ASSERT_EQ(Outcome(ada_.Coin().GetValue()), "ok");
    ada_.network.Cut(12, CutKind::Silent);
    EXPECT_EQ(Outcome(ada_.Coin().SetValue(2)), database_error::kUnconfirmed);
    Wait(30);
    EXPECT_EQ(server_.Read(CoinPath()), QJsonValue());
}

TEST_F(DatabaseTest, ACoinChangeWhoseAnswerIsLostIsPaidOnce) {
    server_.Write(CoinPath(), "5000");
    const auto lose_answer = [this](int balance, double seconds) {
        ASSERT_TRUE(WaitUntil([&] { return server_.Read(CoinPath()) == balance; }));
        ada_.network.Cut(seconds);
    };
    ada_.network.SetDelay(0.1, 0.1);
    const Task<Snapshot> resent = ada_.Earn(100);
    lose_answer(5100, 2);
    EXPECT_EQ(Await(resent).value.Integer(), 5100);

    const QString once = ada_.db.NewKey();
    const Task<Snapshot> first_try = ada_.Earn(100, once);
    lose_answer(5200, 60);
    EXPECT_EQ(Outcome(first_try), database_error::kUnconfirmed);
    Wait(1000);
    EXPECT_EQ(Await(ada_.Earn(100, once)).value.Integer(), 5200);
    EXPECT_EQ(server_.Read(CoinPath()), 5200);
}

TEST_F(DatabaseTest, AMalformedOrGreedyFrameEndsOnlyItsOwnConnection) {
    const QByteArray flood = R"({"requests": [{})" + QByteArray(",{}").repeated(500) + "]}";
    for (const QByteArray& frame : {QByteArray("{"), QByteArray(R"({"requests": [1]})"), flood}) {
        const auto link = ada_.network.Open(LoopbackServer::Url().resolved(QUrl("/db")));
        ASSERT_TRUE(WaitUntil([&, opened = false]() mutable { return opened = opened || link->Poll(); }));
        link->Send(frame);
        Wait(0.5);
        std::optional<LinkEvent> event = link->Poll();
        if (frame != flood) {
            EXPECT_EQ(Json(event.value().frame)["error"], database_error::kInvalid);
            event = link->Poll();
        }
        EXPECT_EQ(event.value().kind, LinkEvent::Kind::Closed) << frame.left(20).toStdString();
        EXPECT_EQ(Outcome(ada_.Earn(1)), "ok");
    }
}

class SharedDatabaseTest : public OnEachEngine, public DatabaseWorld {};

TEST_P(SharedDatabaseTest, TransactionsRacingThroughTwoServersAndCutsAllCountOnce) {
    constexpr int kRounds = 8;
    std::vector<Client*> devices;
    LoopbackServer* server = nullptr;
    for (int i = 0; i < 6; ++i) {
        if (i % 3 == 0) server = &AddServer(Location());
        devices.push_back(&AddClient("ada"));
    }
    QRandomGenerator random(7);
    std::set<qint64> balances;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<Task<Snapshot>> changes;
        for (Client* device : devices) changes.push_back(device->Earn(1));
        for (Client* device : devices) {
            Wait(random.bounded(0.1));
            if (random.bounded(2) == 0) device->network.Cut(0.5, static_cast<CutKind>(random.bounded(3)));
        }
        for (const auto& change : changes) balances.insert(Await(change).value.Integer().value());
    }
    EXPECT_EQ(balances.size(), devices.size() * kRounds);
    EXPECT_EQ(server->Read("userlist/" + devices.front()->id + "/coin"), std::ssize(balances) * 1.0);
}

// Each server carries out several of its transactions at once, and a game comes back to the same lane.
TEST_P(SharedDatabaseTest, AGameThatComesBackEndsItsEarlierConnection) {
    LoopbackServer& server = AddServer(Location());
    for (int i = 0; i < 8; ++i) {
        Client& player = AddClient("player" + QString::number(i));
        const QString path = "whoisonline/" + player.id + "/status";
        const DatabaseReference status = player.db.Reference(path);
        ASSERT_EQ(Outcome(status.SetValueOnDisconnect("Offline")), "ok");
        player.db.Reconnected.Listen(&player, [status] { status.SetValue("Online"); });
        player.network.Cut(1, CutKind::NoticedByClient);
        Wait(30);
        EXPECT_EQ(server.Read(path).toString(), "Online") << i;
    }
}

TEST_P(SharedDatabaseTest, AListenerHearsAWriteThroughAnotherServer) {
    AddServer(Location());
    Client& listener = AddClient();
    Heard heard;
    listener.db.Reference("config/variable").OnChildChanged(&listener, Into(heard));
    Wait(1);
    AddServer(Location());
    ASSERT_EQ(Outcome(AddClient("admin").db.Reference("config/variable/randomclass").SetValue("B")), "ok");
    WaitUntil([&heard] { return !heard.empty(); }, 3600);  // The announcement travels in real time.
    EXPECT_THAT(heard, ElementsAre(R"(randomclass="B")"));
}

TEST_P(SharedDatabaseTest, WritesCarryOnAfterTheDatabaseWasAway) {
    LoopbackServer& server = AddServer(Location());
    Client& ada = AddClient("ada");
    ASSERT_EQ(Outcome(ada.Earn(1)), "ok");

    server::Sql saboteur(Location());
    saboteur.Execute("ALTER TABLE receipts RENAME TO away");
    const Task<Snapshot> change = ada.Earn(1);
    Wait(2);
    EXPECT_FALSE(change.IsCompleted());
    saboteur.Execute("ALTER TABLE away RENAME TO receipts");
    EXPECT_EQ(Await(change).value.Integer(), 2);

    if (saboteur.IsPostgres()) {
        saboteur.QueryValue(
            "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
            "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    }
    EXPECT_EQ(Await(ada.Earn(1)).value.Integer(), 3);
    EXPECT_EQ(server.Read("userlist/" + ada.id + "/coin"), 3);
}

// A request that made SQL fail would cost everyone in its batch their connection.
TEST_P(SharedDatabaseTest, RequestsOfRandomShapeAreAllAnswered) {
    const QJsonArray operations = {"read", "write", "listen", "unlisten", "on_disconnect"};
    const QJsonArray junk =
        Json(R"([null, true, 0, -1, 9223372036854775807, 1e300, "", "\t", "\u0000\t", "a\u0000",
        "userlist", "userlist/a/name", "coin", "name", "a/../b", "'; DROP TABLE nodes; --", "\\", "\uffff", [], [[1]], {},
        {"userlist/a/name": "\u0000"}, {"userlist/a": {"coin": 1e300}}, {"userlist/a/coin/x": [1]}, {"": 1},
        {"friendlistrequest/a/b": {"isread": false}}, {"friendlistrequest/a": 1}, {"userlist": "x"}])")
            .toArray();
    LoopbackServer& server = AddServer(Location());
    const QString token = server.NewSession("admin").token;
    const auto link = AddClient().network.Open(LoopbackServer::Url().resolved(QUrl("/db")));
    Wait(1);
    ASSERT_EQ(link->Poll().value().kind, LinkEvent::Kind::Opened);

    QRandomGenerator random(3);
    for (int id = 1; id <= 3000; ++id) {
        QJsonObject request{{"id", id}, {"op", operations[random.bounded(operations.size())]}};
        for (const char* field : {"path", "order_by", "start", "end", "limit", "backwards", "after", "set",
                                  "expect", "receipt", "deadline", "listener"}) {
            if (random.bounded(3) == 0) request[field] = junk[random.bounded(junk.size())];
        }
        link->Send(QJsonDocument(QJsonObject{{"token", token}, {"requests", QJsonArray{request}}}).toJson());
        Wait(0.1);
        QJsonValue last_answered;
        while (const auto event = link->Poll()) {
            if (const QJsonValue answer = Json(event->frame); answer["id"].isDouble())
                last_answered = answer["id"];
        }
        ASSERT_EQ(last_answered, id) << QJsonDocument(request).toJson().toStdString();
    }
}

TEST_P(SharedDatabaseTest, ASignOutEndsTheSessionsListenersOnEveryServer) {
    LoopbackServer& first = AddServer(Location());
    Client& ada = AddClient();
    const LoopbackServer::Session session = first.NewSession("ada");
    ada.id = session.user_id;
    ada.db.SetSessionToken(session.token);
    Heard heard;
    ada.Coin().OnValue(&ada, Into(heard));
    Wait(1);

    LoopbackServer& second = server::Sql(Location()).IsPostgres() ? AddServer(Location()) : first;
    const QJsonObject sign_out{{"token", session.token}};
    second.GetBackend().Handle({.method = "POST",
                                .target = "/accounts/sign-out",
                                .body = QJsonDocument(sign_out).toJson().toStdString()},
                               [](const server::HttpResponse&) {});
    second.Drain();
    Wait(2);
    second.Write("userlist/" + ada.id + "/coin", 5);
    Wait(2);
    EXPECT_THAT(heard, ElementsAre("coin=null"));

    ada.db.SetSessionToken(first.NewSession("ada").token);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("coin=null", "coin=5"));
}

KOZ_ON_EACH_ENGINE(SharedDatabaseTest);

}  // namespace
}  // namespace koz
