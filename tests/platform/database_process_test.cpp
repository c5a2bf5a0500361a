#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <csignal>

#include "platform/database_fixture.h"
#include "platform/socket_network.h"
#include "process/server_process.h"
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
        db_->SetSessionToken(account["token"].toString());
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

KOZ_ON_EACH_ENGINE(DatabaseProcessTest);

}  // namespace
}  // namespace koz
