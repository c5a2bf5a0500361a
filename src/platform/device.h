#pragma once

#include <QString>

namespace koz {

class StoredSettings;

// What the game reports about the device it runs on. Its screen and its system are the engine's.
struct Device {
    QString id;  // A guest's password follows from it, so it is never logged.
    QString model;
    QString os;
    QString graphics;
};

// The facts of this machine. The id is drawn at the first start and kept in `settings`, so every profile
// on one machine is a device of its own.
Device ThisDevice(StoredSettings& settings);

}  // namespace koz
