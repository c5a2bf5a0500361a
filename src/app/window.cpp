/*
 * Runs the game in a desktop window. `RunInWindow` shows the window, then a timer on Qt's event
 * loop steps the app with the measured time until the engine has quit. Listeners tied to that
 * timer open links and keep the screen awake.
 */
#include "app/window.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "app/app.h"
#include "table/game_context.h"

namespace koz {
namespace {

constexpr std::chrono::milliseconds kFrameTime{16};
constexpr double kLargestShareOfDesktop = 0.92;

void Show(QQuickWindow& window) {
    QSurfaceFormat format = window.requestedFormat();
    format.setSwapInterval(1);  // One frame for each refresh of the screen.
    // The format takes effect when the native window is created, so it is set before `show`.
    window.setFormat(format);
    window.setTitle("Koz");
    window.setIcon(QPixmap::fromImage(Rasterize("app_icon", {.size = {128, 128}})));
    const QSize desktop = window.screen()->availableSize() * kLargestShareOfDesktop;
    // Shrinks a window that is too tall and keeps its shape: with 1000 pixels of free height the
    // limit is 920, and 540x960 becomes 517x920.
    if (window.height() > desktop.height()) window.resize(window.size().scaled(desktop, Qt::KeepAspectRatio));
    window.show();
}

// The desktop lifts this when the game ends. One without the service ignores it.
void KeepScreenAwake() {
    constexpr auto kService = "org.freedesktop.ScreenSaver";
    auto call = QDBusMessage::createMethodCall(kService, "/org/freedesktop/ScreenSaver", kService, "Inhibit");
    // `send` does not wait for an answer, so a slow or missing service cannot hold up the game.
    QDBusConnection::sessionBus().send(call << "Koz"
                                            << "Oyun sürüyor");
}

}  // namespace

int RunInWindow(App& app) {
    Engine& engine = app.GetEngine();
    QQuickWindow& window = engine.GetStage().Window();
    Show(window);
    engine.GetStage().Present();

    QTimer frames;
    QElapsedTimer clock;
    qint64 stepped_ns = 0;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const qint64 now_ns = clock.nsecsElapsed();
        // `exchange` stores this reading and answers the last one, so the step is the time that
        // really passed: a tick that comes after 33 ms steps 0.033 s, not 0.016.
        app.Step((now_ns - std::exchange(stepped_ns, now_ns)) / 1e9);
        if (engine.HasQuit()) QGuiApplication::quit();
    });
    engine.UrlOpened.Listen(&frames, [](const QUrl& url) { QDesktopServices::openUrl(url); });
    bool awake = false;
    engine.SceneLoaded.Listen(&frames, [&](const QString&) {
        // The flag is set only once a scene has a `GameContext`, so menus leave it alone and later
        // tables do not ask again.
        if (engine.FindComponent<GameContext>() && !std::exchange(awake, true)) KeepScreenAwake();
    });
    frames.setTimerType(Qt::PreciseTimer);
    frames.start(kFrameTime);
    // The timer cannot fire before `exec` runs the event loop, so the clock is already running at
    // the first step.
    clock.start();
    return QGuiApplication::exec();
}

}  // namespace koz
