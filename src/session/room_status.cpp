/*
 * Logs the InRoom flag, then a line per member with nickname and inactive flag, through qDebug.
 */
#include "session/room_status.h"

#include <QDebug>

namespace koz {

void PhotonUserStatus::Update() {
    qDebug() << "InRoom=>" << rooms_.InRoom();
    for (const RoomPlayer& player : rooms_.CurrentRoom().players) {
        qDebug() << "IsInActive=>" << player.nickname << player.inactive;
    }
}

}  // namespace koz
