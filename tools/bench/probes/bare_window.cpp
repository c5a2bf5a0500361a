// The floor of `koz-bench client`: a Qt Quick window with one button.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "bench/probes/probe.h"
#include "driver/headless.h"

int main(int argc, char** argv) {
    // Comes before the application is built, because Qt chooses its platform then.
    koz::UseNoDisplay();
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window { width: 540; height: 960; visible: true; Button { anchors.centerIn: parent; text: "Koz" } })");
    // QML that fails to load leaves no root object.
    if (qml.rootObjects().isEmpty()) return 1;
    koz::bench::StopAtFirstFrame(*qobject_cast<QQuickWindow*>(qml.rootObjects().first()));
    // Returns at the first frame. The window still exists on the next line, so its memory is
    // counted.
    QGuiApplication::exec();
    koz::bench::Say("resident_mb", koz::bench::ResidentMb());
}
