/*
 * Turns the command line into a running game. The arguments are checked first, then the display,
 * the profile's folder and its lock; only then are the Qt application, the network and the `App`
 * made and handed to `run`. A check that fails prints one line to the error stream and ends the
 * process, with code 2 for a bad argument or setting and 1 when the display or the profile stands
 * in the way.
 */
#include "app/launch.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <iostream>

#include "app/app.h"
#include "platform/device.h"
#include "platform/socket_network.h"

namespace koz {
namespace {

constexpr int kExitFailed = 1;
constexpr int kExitBadArgument = 2;

[[noreturn]] void Refuse(const QString& reason, int code = kExitBadArgument) {
    std::cerr << "koz: " << reason.toStdString() << '\n';
    std::exit(code);
}

// Needs no display, so that --help and a bad argument are answered anywhere.
void Parse(QCommandLineParser& parser, int argc, char** argv) {
    // Lives only as long as this function. Qt allows one application object at a time, and
    // `Launch` makes the graphical one later.
    const QCoreApplication application(argc, argv);
    parser.setApplicationDescription("Koz, a Turkish trick-taking card game.");
    parser.addOptions({
        {{"h", "help"}, "Show this text."},
        {"profile", "Play as another person on this machine.", "NAME", "default"},
        {"server", "The address of koz-server.", "URL"},
        {"config", "Operator settings; see config/koz.ini.", "FILE"},
        {"screen", "The size of the screen.", "WxH", "540x960"},
    });
    // `parse` leaves errors to the caller, where `process` would print them and exit by itself;
    // this way they get the same prefix and exit code as the other refusals.
    if (!parser.parse(QCoreApplication::arguments())) Refuse(parser.errorText());
    if (parser.isSet("help")) parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        Refuse("unexpected argument " + parser.positionalArguments()[0]);
}

Config ReadConfig(const QCommandLineParser& parser) {
    Config config;
    if (const auto error = parser.isSet("config") ? config.Load(parser.value("config")) : std::nullopt)
        Refuse(*error);
    // Set after the file is loaded, so that the command line wins over the file.
    if (parser.isSet("server")) config.Set("server/url", parser.value("server"));
    // In strict mode a malformed address gives an invalid URL with an empty host, so the check
    // below refuses it too.
    const QUrl server(config.Text("server/url"), QUrl::StrictMode);
    if (server.host().isEmpty() || (server.scheme() != "http" && server.scheme() != "https")) {
        Refuse("the server's address must start with http:// or https://");
    }
    const QString certificate = config.Text("server/certificate");
    // Opened only to learn whether it can be read; the temporary closes it again at once.
    if (!certificate.isEmpty() && !QFile(certificate).open(QFile::ReadOnly))
        Refuse("cannot read " + certificate);
    return config;
}

QDir ProfileFolder(const QString& name) {
    // The name becomes a folder, so the whole of it must match: "ayşe-2" passes, while "../x" and
    // an empty name do not. Without the Unicode option `\w` would refuse the "ş".
    if (!name.contains(
            QRegularExpression(R"(\A[\w-]{1,40}\z)", QRegularExpression::UseUnicodePropertiesOption))) {
        Refuse("a profile's name is made of letters, digits, - and _");
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/profiles/" + name;
}

System ThisSystem() {
    const QString product = QSysInfo::productType();
    return product == "android" ? System::Android : product == "ios" ? System::IPhone : System::Other;
}

// Qt would abort without one.
bool HasDisplay() {
    // Phones count as having a display. Elsewhere one of the variables must be set; the last lets
    // a Qt platform such as "offscreen" run without a desktop.
    return ThisSystem() != System::Other || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int Launch(int argc, char** argv, const std::function<int(App&)>& run) {
    QCoreApplication::setApplicationName("koz");
    QCommandLineParser parser;
    Parse(parser, argc, argv);
    const std::optional<Screen> screen = Screen::Parse(parser.value("screen"));
    if (!screen) Refuse("--screen takes a portrait size such as 540x960");
    const QDir profile = ProfileFolder(parser.value("profile"));
    Config config = ReadConfig(parser);

    if (!HasDisplay()) Refuse("there is no display to open a window on", kExitFailed);
    if (!profile.mkpath(".")) Refuse("cannot create " + profile.path(), kExitFailed);
    QLockFile lock(profile.filePath("lock"));
    // Zero means that age alone never makes a lock stale, so a long game keeps its profile. Qt
    // still recognises a lock whose process has died.
    lock.setStaleLockTime(0);
    if (!lock.tryLock()) Refuse("this profile is in use; a second player needs --profile NAME", kExitFailed);

    // Qt gets the program's name alone, since the other arguments are already parsed. It keeps a
    // reference to the count, which therefore has to live as long as the application.
    int qt_argc = 1;
    const QGuiApplication application(qt_argc, argv);
    // In a file of its own: a guest's account follows from it and must outlast damaged settings.
    StoredSettings identity(profile.filePath("device.json"));
    const QString device_id = ThisDevice(identity).id;
    identity.Save();

    // Reads the certificate before `config` is moved into the options below. Declared before
    // `app`, the network also outlives it.
    SocketNetwork network(config.Text("server/certificate"));
    App app({.engine = {.screen = *screen,
                        .system = ThisSystem(),
                        .config = std::move(config),
                        .settings_path = profile.filePath("settings.json"),
                        .seed = QRandomGenerator::system()->generate(),
                        .start_time = QDateTime::currentDateTimeUtc(),
                        .audible = true,
                        .worker_threads = true},
             .device_id = device_id,
             .crash_log_file = profile.filePath("crashes.log")},
            network);
    return run(app);
}

}  // namespace koz
