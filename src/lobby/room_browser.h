#pragma once

#include <QPointer>

#include "engine/routine.h"
#include "lobby/room_row.h"
#include "platform/room_types.h"

namespace koz {

class MainMenuOnline;
class Object;

// The list of a variant's custom rooms. It grows by a page whenever it is scrolled to its end.
class RoomBrowser {
public:
    RoomBrowser(MainMenuOnline& menu, Object& root);

    // Once the custom lobby is joined.
    void ShowRoomList();
    // Leaves the lobby, and then locks or unlocks the variants' buttons.
    void HideRoomListPanel(bool unlock_variants);
    bool IsShown() const;
    // While a room is being joined the rows are hidden and the list's buttons do not work.
    void SetLocked(bool locked);

private:
    struct Row {
        QString room_name;
        ListedRoom room;
        QString refusal;  // Decided once, when the row is added.
        Object* slot;
        Object* card = nullptr;
    };

    void ChangeRoomScroll();
    // Rooms that the room service no longer lists leave the rows and the pages still to come.
    void DropGoneRooms(const std::vector<RoomInfo>& rooms);
    bool RowsFitTheView() const;
    void Refresh();
    Routine WaitRoomListLoading();
    void GiveUp();
    Routine ResultRoomList();
    void AddCreateRow();
    // False for a room whose settings cannot be read.
    bool AddRoomRow(const RoomInfo& room);
    void AddCard(Row& row);
    Routine KeepCardsNearView();
    void Join(const QString& room_name);
    Routine IsLobyLeft(bool unlock_variants);

    MainMenuOnline& menu_;
    Object& panel_;
    Object& list_;
    Object& scroll_;
    Object& rows_;
    Object& refresh_;
    Object& close_;
    QPointer<Object> more_row_;
    RoutineHandle building_;
    RoutineHandle following_;
    std::vector<Row> listed_;
    bool ended_ = false;  // The row that offers to create a room is the last.
};

}  // namespace koz
