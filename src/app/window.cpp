#include "app/window.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "app/app.h"

namespace koz {
namespace {

constexpr std::chrono::milliseconds kFrameTime{16};
constexpr double kLargestShareOfDesktop = 0.92;

void Show(QQuickWindow& window) {
    window.setTitle("Koz");
    window.setIcon(QPixmap::fromImage(Rasterize("app_icon", {.size = {128, 128}})));
    const QSize desktop = window.screen()->availableSize() * kLargestShareOfDesktop;
    if (window.height() > desktop.height()) window.resize(window.size().scaled(desktop, Qt::KeepAspectRatio));
    window.show();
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
        app.Step((now_ns - std::exchange(stepped_ns, now_ns)) / 1e9);
        if (engine.HasQuit()) QGuiApplication::quit();
    });
    engine.UrlOpened.Listen(&frames, [](const QUrl& url) { QDesktopServices::openUrl(url); });
    frames.setTimerType(Qt::PreciseTimer);
    frames.start(kFrameTime);
    clock.start();
    return QGuiApplication::exec();
}

}  // namespace koz
