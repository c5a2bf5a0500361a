import QtQuick

// A room's place in the list. Code gives it a RoomCard while it is near the view.
Item {
    width: parent ? parent.width : 0
    height: 140
}
