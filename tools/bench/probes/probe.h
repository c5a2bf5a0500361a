#pragma once

#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>
#include <fstream>
#include <iostream>

// koz-bench measures the game in small programs, so that each loads only its own libraries.
// A probe reports to it in lines of "figure KEY VALUE".
namespace koz::bench {

inline void Say(const char* key, double value) { std::cout << "figure " << key << ' ' << value << std::endl; }

inline double ResidentMb() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// Reports the window's first frame and ends the event loop there.
inline void StopAtFirstFrame(QQuickWindow& window) {
    const auto stop = [] {
        Say("first_frame", 1);
        QCoreApplication::exit(0);
    };
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, stop, Qt::SingleShotConnection);
}

// Lets Qt draw and tidy up.
inline void RunEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace koz::bench
