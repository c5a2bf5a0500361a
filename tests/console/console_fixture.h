/*
 * Builds a server that knows an administrator and a game that can sign in as that person, and
 * drives the console through its buttons. Entering the code opens the console and starts the
 * capture of its log; a job is then chosen, started and awaited, and its final state is returned
 * as text. Tests read and write the server's data directly, beside the game under test. The
 * administrator is named twice, in the server's configuration and in the game's settings, so that
 * a test can make the two disagree.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include "console/server_to_firebase.h"
#include "console/status_board.h"
#include "harness/sign_in.h"
#include "platform/database_snapshot.h"
#include "services/gateway.h"
#include "support/expect.h"

namespace koz {

// JSON with single quotes.
inline QJsonValue Json(QString text) {
    // Every single quote is turned into a double one, so no value can contain one. Text that is
    // malformed or not an object gives an empty object.
    return QJsonDocument::fromJson(text.replace('\'', '"').toUtf8()).object();
}

// A server with an administrator, and that person's game at the menu.
class ConsoleFixture : public testing::Test {
protected:
    static constexpr auto kGoogleId = "900000000000000000001";  // The first Google test account.
    static constexpr qint64 kDay = 86'400'000;

    // Worked out from the Google id without a sign-in, because the server's configuration needs it
    // before any game has started.
    static QString AdministratorId() { return LoopbackServer::UserIdOf("google.com", kGoogleId); }
    static server::Config ServerConfig() {
        server::Config config = LoopbackServer::DefaultConfig();
        config.administrator = AdministratorId().toStdString();
        return config;
    }

    // With `worker_threads`, the administrator's game does work aside on worker threads, as the game does.
    explicit ConsoleFixture(server::Config config = ServerConfig(), bool worker_threads = false)
        : world(1, std::move(config)), admin(world.Start(AdministratorOptions(worker_threads))) {
        QLoggingCategory::setFilterRules("koz.console=false");
        admin.GetNetwork().SetDelay(0.001, 0.002);
        Set("administrator", AdministratorId());
    }

    AppOptions AdministratorOptions(bool worker_threads) const {
        AppOptions options = world.OptionsFor("Yönetici");
        options.engine.worker_threads = worker_threads;
        return options;
    }

    void Set(const QString& setting, const QString& value) {
        admin.GetEngine().GetConfig().Set("console/" + setting, value);
    }

    // Starting an offline game from the lobby and confirming the prompt is the way back to the
    // menu, where the code is entered. The account stays signed in.
    void SignInAndReturn() {
        ASSERT_OK(SignIn(admin, LoginProvider::Google));
        ASSERT_OK(admin.Tap("OfflineButton"));
        ASSERT_OK(admin.Tap("PromptYes"));
        ASSERT_TRUE(admin.WaitScene("Main"));
    }

    void EnterCode() {
        ASSERT_OK(admin.Tap("OptionButton"));
        ASSERT_OK(admin.Type("CustomPlayerName", "bakimkoz%"));
        ASSERT_OK(admin.Tap("YesButton"));
        admin.Wait(0.1);
        // There is no board when the gate turns the player away, so this method also serves the
        // tests that expect a refusal. Entries logged before this point are not captured.
        if (auto* board = admin.Component<StatusBoard>())
            board->Logged.Listen(board, [this](const QString& entry) { Heard(entry); });
    }

    void OpenConsole() {
        // A fatal assertion leaves only the method it stands in, so each step is checked here
        // before the next one runs.
        ASSERT_NO_FATAL_FAILURE(SignInAndReturn());
        ASSERT_NO_FATAL_FAILURE(EnterCode());
        ASSERT_EQ(admin.Scene(), "importdata");
    }

    // Leaves the log as it is, so entries from an earlier job still count. Do clears it first.
    void Begin(const QString& operation) {
        ASSERT_OK(admin.Tap(operation + "Button"));
        ASSERT_OK(admin.Tap("StartProccessButton"));
    }

    // Gives how the job ended: "bitti", or "durdu" and the reason.
    QString Finish() {
        // The limit of 120 leaves room for a job to outlast the cut of 12 that Disconnect makes.
        EXPECT_TRUE(admin.WaitUntil([&] { return !admin.Component<ServerToFirebase>()->IsBusy(); }, 120));
        admin.Wait(0.1);
        return admin.Text("JobState").section(": ", 1);
    }

    QString Do(const QString& operation) {
        log.clear();
        Begin(operation);
        return Finish();
    }

    // The server goes away, for longer than an operation waits.
    void Disconnect() { admin.GetNetwork().Cut(12); }
    // Once, as soon as an entry that starts so is logged.
    void When(const QString& entry, std::function<void()> action) {
        // A second action for the same start replaces the first.
        triggers_.insert(entry, std::move(action));
    }

    // Asks the server object itself, not the administrator's connection, so it also works while
    // that is cut.
    Snapshot Read(const QString& path) { return {path, server.Read(path)}; }
    QString Raw(const QString& path) { return Read(path).RawJson().replace('"', '\''); }
    void Write(const QString& path, const QJsonValue& value) { server.Write(path, value); }

    World world;
    // Refers into the world, which therefore has to be declared first.
    LoopbackServer& server = world.Server();
    Player& admin;
    QStringList log;

private:
    void Heard(const QString& entry) {
        log.append(entry);
        // Walks a copy of the keys, since actions are taken out along the way. Each is removed
        // before it is called, so an entry that it causes cannot set it off again.
        for (const QString& start : triggers_.keys()) {
            if (entry.startsWith(start)) triggers_.take(start)();
        }
    }

    QMap<QString, std::function<void()>> triggers_;
};

// The same, with the console open.
class OpenConsoleFixture : public ConsoleFixture {
protected:
    using ConsoleFixture::ConsoleFixture;
    // SetUp runs after the constructors of derived fixtures, so settings made there are in place
    // when the console opens.
    void SetUp() override { OpenConsole(); }
};

MATCHER(Stopped, "") { return arg.startsWith("durdu"); }

}  // namespace koz
