/*
 * Describes the machine from what Qt reports at each call, while the id alone is kept in the
 * settings.
 */
#include "platform/device.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSysInfo>
#include <QUuid>

#include "engine/stored_settings.h"

namespace koz {
namespace {

// Ids already stored are found under this key, so changing it would give each existing profile a
// new id.
constexpr auto kDeviceIdKey = "DeviceId";

QString GraphicsName() {
    switch (QQuickWindow::graphicsApi()) {
        case QSGRendererInterface::OpenGL: return "OpenGL";
        case QSGRendererInterface::Vulkan: return "Vulkan";
        case QSGRendererInterface::Metal: return "Metal";
        case QSGRendererInterface::Direct3D11: return "Direct3D 11";
        default: return "Software";
    }
}

}  // namespace

Device ThisDevice(StoredSettings& settings) {
    if (settings.GetString(kDeviceIdKey).isEmpty()) {
        // Drawn only while the stored text is empty; later calls find it and leave it alone.
        settings.SetString(kDeviceIdKey, QUuid::createUuid().toString(QUuid::Id128));
    }
    return {.id = settings.GetString(kDeviceIdKey),
            .model = QSysInfo::productType() + ' ' + QSysInfo::currentCpuArchitecture(),
            .os = QSysInfo::prettyProductName(),
            .graphics = GraphicsName()};
}

}  // namespace koz
