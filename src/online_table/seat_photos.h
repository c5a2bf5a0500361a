#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "engine/sprite.h"
#include "platform/room_types.h"

namespace koz {

class MyFireBaseAction;
class Object;

// Keeps each seat's avatar on whoever sits there. A `position` counts from 0, the local player's.
class SeatPhotos {
public:
    SeatPhotos(MyFireBaseAction& gateway, int seat_count);

    // The account's picture once it has arrived. A player without one has the empty avatar.
    void ShowPlayer(int position, const RoomPlayer& player);
    // The empty avatar.
    void LoadPhotoRobot(int position);
    void ShowDrawing(int position, const Sprite& drawing);

private:
    struct Avatar {
        Object* image;
        QString user_id{};
        // Owns the download. Dropping it keeps a late picture from landing on the next player.
        std::unique_ptr<QObject> download{};
    };

    MyFireBaseAction& gateway_;
    std::vector<Avatar> avatars_;
};

}  // namespace koz
