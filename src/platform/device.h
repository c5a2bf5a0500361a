#pragma once

#include <QSize>
#include <QString>

namespace koz {

class StoredSettings;

// The kind of device that the game behaves as. Sign-in and store links differ between them.
enum class DeviceKind { Android, IPhone, Other };

// What the game knows about the device it runs on.
struct Device {
    static constexpr float kBaseDpi = 160;  // One density-independent unit is one pixel at this density.

    QString id;  // A guest's password follows from it, so it is never logged.
    QString model;
    QString os;
    QString graphics;
    DeviceKind kind = DeviceKind::Other;
    QSize screen{540, 960};  // In pixels.
    float dpi = 216;

    float PixelsPerUnit() const { return dpi / kBaseDpi; }
};

// The facts of this machine; the caller fills in the screen. The id is drawn at the first start and kept
// in `settings`, so every profile on one machine is a device of its own.
Device ThisDevice(StoredSettings& settings);

}  // namespace koz
