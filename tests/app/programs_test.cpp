/*
 * Runs the built programs as child processes and judges them by exit code, standard output and
 * standard error. The fixture launches a process, waits for it and gathers what it printed, and
 * the JSON line at the end of a run is read as its figures. The processes of one test share a
 * temporary data home, so what one program stores is there for the next. Processes stay in the
 * fixture until the test ends, which lets a test keep one running while it starts another.
 */
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <list>

#include "process/server_process.h"
#include "support/expect.h"

namespace koz {
namespace {

using testing::HasSubstr;

// An upper bound, not a delay: a wait ends as soon as the process does, so the full 500 seconds
// are spent only on a run that hangs.
constexpr int kPatienceMs = 500'000;
constexpr int kPollMs = 50;
constexpr int kAnswerMs = 30'000;  // For what is answered at once.

struct Programs : testing::Test {
    // The code is -1 for a process that crashed, never started or was still running when patience
    // ran out, so no expected exit code matches by accident.
    struct Ended {
        int code;
        std::string out;
        std::string errors;
    };

    // Without the variables named in `unset`.
    QProcess& Start(const QString& program, const QStringList& arguments, const QStringList& unset = {}) {
        // A list leaves its elements in place as it grows, so references handed out earlier stay
        // valid while further processes are started. QProcess cannot be copied or moved either.
        QProcess& process = processes.emplace_back();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.path());
        for (const QString& name : unset) environment.remove(name);
        process.setProcessEnvironment(environment);
        process.start(KOZ_BUILD_FOLDER "/" + program, arguments);
        return process;
    }

    Ended Finish(QProcess& process) const {
        // The result is ignored because it is also false for a process that had already ended. The
        // state and the exit status below tell the cases apart.
        process.waitForFinished(patience_ms);
        const bool exited =
            process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
        return {exited ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    Ended Run(const QString& command, const QByteArray& input = {}, const QStringList& unset = {}) {
        // Splits at each single space, so no argument can contain one. "koz-sim" alone gives an
        // empty argument list.
        const QStringList words = command.split(' ');
        QProcess& process = Start("bin/" + words.first(), words.mid(1), unset);
        process.write(input);
        // Ends the child's standard input. A program that reads to the end of its input, such as a
        // script run, would otherwise wait for more.
        process.closeWriteChannel();
        return Finish(process);
    }

    // The figures that a run prints last, as one JSON line.
    static QJsonObject FiguresOf(const Ended& run) {
        // Without trimming, the newline at the end of the output would make the last piece empty.
        // A last line that is not JSON gives an empty object, which is why callers choose defaults
        // that fail, such as -1 for a count that should be 0.
        const QByteArray last_line = QByteArray::fromStdString(run.out).trimmed().split('\n').last();
        return QJsonDocument::fromJson(last_line).object();
    }

    // The file is closed when this returns, so its text is on disk before a program is given the
    // path.
    QString WriteFile(const QString& name, const QByteArray& text) const {
        QFile file(home.filePath(name));
        EXPECT_TRUE(file.open(QFile::WriteOnly)) << name.toStdString();
        file.write(text);
        return file.fileName();
    }

    // Not constant, so that a test can shorten it for programs that should answer at once.
    int patience_ms = kPatienceMs;
    QTemporaryDir home;
    // Declared after the folder and so destroyed before it: a QProcess kills a child that still
    // runs, and the data home is removed after that.
    std::list<QProcess> processes;
};

TEST_F(Programs, HaveHelpAndRefuseABadArgumentInOneLine) {
    for (const QString program : {"koz", "koz-sim", "koz-bench"}) {
        const Ended help = Run(program + " --help");
        EXPECT_EQ(help.code, 0);
        EXPECT_THAT(help.out, HasSubstr("Usage"));
    }
    patience_ms = kAnswerMs;  // A game that takes a bad argument opens and runs.
    const QString no_certificate = WriteFile("koz.ini", "[server]\ncertificate = /no/such/file.pem\n");
    // Each command must fail with code 2 and exactly one line of errors. The list covers unknown
    // options, stray words, missing commands and files, a profile that climbs out of its folder,
    // and numbers that are too small, too large or not numbers. The certificate case has a
    // readable settings file that names a missing one.
    for (const QString& command : QStringList{
             "koz --nonsense", "koz stray", "koz --profile ../other", "koz --profile " + QString(41, 'a'),
             "koz --screen 960x540", "koz --server ftp://host", "koz --config /no/such/file",
             "koz --config " + no_certificate, "koz-sim", "koz-sim offline --variant Poker",
             "koz-sim nonsense", "koz-sim offline --style 3", "koz-sim script /no/such/file",
             "koz-sim online --players 0", "koz-sim online --players 101", "koz-bench rooms --players x",
             "koz-bench store --users 99"}) {
        const Ended refused = Run(command);
        EXPECT_EQ(refused.code, 2) << command.toStdString();
        EXPECT_EQ(std::ranges::count(refused.errors, '\n'), 1)
            << command.toStdString() << ": " << refused.errors;
    }
}

// Without a display the game says so in one line; with one, a second game on the same profile is turned away.
TEST_F(Programs, TheGameNeedsADisplayAndAProfileOfItsOwn) {
    patience_ms = kAnswerMs;
    // QT_QPA_PLATFORM goes too, because it could select a Qt platform plugin that needs no
    // display.
    const Ended headless = Run("koz", {}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    EXPECT_EQ(headless.code, 1);
    EXPECT_THAT(headless.errors, HasSubstr("no display"));
    EXPECT_EQ(std::ranges::count(headless.errors, '\n'), 1) << headless.errors;

    // Started without waiting for its end, since it has to hold the profile while the second game
    // tries to take it.
    QProcess& first = Start("bin/koz", {"--profile", "shared"});
    // The device's identity is kept apart from the settings as soon as the game starts.
    const QString identity = home.filePath("koz/profiles/shared/device.json");
    QDeadlineTimer patience(kAnswerMs);
    // Ends when the file appears, the game exits or 30 seconds pass. The short wait serves as the
    // pause between looks and also lets QProcess notice an exit, as no event loop runs here.
    while (!QFile::exists(identity) && first.state() != QProcess::NotRunning && !patience.hasExpired())
        first.waitForFinished(kPollMs);
    ASSERT_TRUE(QFile::exists(identity)) << first.readAllStandardError().toStdString();
    const Ended second = Run("koz --profile shared");
    EXPECT_EQ(second.code, 1);
    EXPECT_THAT(second.errors, HasSubstr("in use"));
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(kPatienceMs);
}

TEST_F(Programs, AScriptTapsLooksAndNamesTheLineThatFails) {
    const Ended script =
        Run("koz-sim script -",
            "screen 540x1200\ntap OnlineButton\nscene\ntap GuestLoginButton\nwait 5\n"
            "text LoginWellcomeText\ndb config/guestcount\nplayer other\nshown OnlineButton\n"
            "tap OptionButton\ntap OnlineButton\nscene\n");
    EXPECT_EQ(script.out, "OnlineMain\nMisafir.1\n1\ntrue\n");
    EXPECT_THAT(script.errors, HasSubstr("line 11: OnlineButton is hidden"));
    EXPECT_EQ(script.code, 1);

    const Ended late_screen = Run("koz-sim script -", "scene\nscreen 540x1200\n");
    EXPECT_THAT(late_screen.errors, HasSubstr("line 2: screen must come before the first step"));
    EXPECT_EQ(late_screen.code, 1);
}

TEST_F(Programs, AnOnlineRunFillsACustomRoomAndEndsWithItsFigures) {
    const Ended run = Run("koz-sim online --variant Gommeli --players 1 --seed 2 --matches 1 --custom");
    EXPECT_EQ(run.code, 0) << run.out << run.errors;
    const QJsonObject figures = FiguresOf(run);
    EXPECT_EQ(figures["matches"].toInt(), 1);
    // A missing figure reads as -1 and fails, where a default of 0 would let it pass.
    for (const char* count : {"diverged", "stalled", "coin_errors", "drops", "rejoins"}) {
        EXPECT_EQ(figures[count].toInt(-1), 0) << count;
    }
}

// Two servers on one database: a raise sent again through the other server is answered from its receipt.
TEST_F(Programs, AStoreRunOnTwoServersFindsEveryRaiseAppliedOnce) {
    const Ended run = Run("koz-bench store --users 100 --seconds 1 --servers 2");
    ASSERT_EQ(run.code, 0) << run.out << run.errors;
    const QJsonObject figures = FiguresOf(run);
    EXPECT_GT(figures["tx_per_s"].toDouble(), 0);
    // A missing check reads as false, so it fails like one that did not hold.
    for (const char* check : {"resends_match", "balances_match"})
        EXPECT_TRUE(figures[check].toBool()) << check;
}

// A table of four through the real server: each of them has each move, however often it arrives.
TEST_F(Programs, ARoomsRunLosesNoMove) {
    const Ended run = Run("koz-bench rooms --players 4 --seconds 2");
    ASSERT_EQ(run.code, 0) << run.out << run.errors;
    const QJsonObject figures = FiguresOf(run);
    EXPECT_EQ(figures["players"].toInt(), 4);
    EXPECT_EQ(figures["lost"].toDouble(-1), 0);
}

TEST_F(Programs, ThreeGamesPlayAMatchThroughARealServer) {
    const ServerProcess server(home.path().toStdString());
    std::vector<QProcess*> games;
    // Each game has to report its seat before the next one starts, so the three join in a fixed
    // order.
    for (const char* profile : {"host", "second", "third"}) {
        QProcess& game =
            Start("tests/tapping_game", {"--profile", profile, "--server", server.Url().c_str()});
        game.waitForReadyRead(kPatienceMs);
        ASSERT_EQ(game.readLine().toStdString(), "seated\n") << game.readAllStandardError().toStdString();
        games.push_back(&game);
    }

    for (QProcess* game : games) {
        const Ended ended = Finish(*game);
        ASSERT_EQ(ended.code, 0) << ended.out << ended.errors;
        // The "seated" line was already read above, so what is left is a word, a space and the
        // user's id: "word u42" gives "u42".
        const QString user = QString::fromStdString(ended.out).trimmed().section(' ', 1);
        const Ended log = Run("koz-server --data " + home.filePath("data") + " --get userscorelog/" + user);
        EXPECT_THAT(log.out, testing::AllOf(HasSubstr("RemoveBegin"), HasSubstr("GameWinnerSt")))
            << log.errors;
    }
}

}  // namespace
}  // namespace koz
