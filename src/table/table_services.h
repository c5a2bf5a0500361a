#pragma once

#include <QString>

// What a table asks of the layers above it. A component implements one of these and is found with
// `Engine::FindComponent`; a table plays on without any of them.
namespace koz {

class TableAdverts {
public:
    virtual ~TableAdverts() = default;
    // Shows or hides the backing of the banner strip.
    virtual void SetAdCanvas(bool shown) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RequestInterstitial() = 0;
    // Closes an interstitial that still has the screen.
    virtual void CloseInterstitial() = 0;
};

class RoomServiceExit {
public:
    virtual ~RoomServiceExit() = default;
    // Disconnects from the room service when connected.
    virtual void LeaveRoomService() = 0;
};

class TableErrorLog {
public:
    virtual ~TableErrorLog() = default;
    virtual void ReportTableError(const QString& key, const QString& text) = 0;
};

}  // namespace koz
