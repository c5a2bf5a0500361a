/*
 * Runs the tests in a QGuiApplication without a display and turns Qt's critical messages, and
 * warnings that name a QML file, into test failures.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "driver/headless.h"

namespace {

void FailOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool from_qml = message.contains(".qml") || QByteArray(context.file).endsWith(".qml");
    if (type == QtCriticalMsg || (type == QtWarningMsg && from_qml)) {
        ADD_FAILURE() << message.toStdString();
    } else {
        fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char** argv) {
    koz::UseNoDisplay();
    // The QGuiApplication constructor takes the locale from the environment, so this has to come
    // first.
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(FailOnQmlWarning);
    return RUN_ALL_TESTS();
}
