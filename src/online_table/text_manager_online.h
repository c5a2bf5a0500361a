#pragma once

#include "online_table/seat_photos.h"
#include "session/table_links.h"
#include "table/text_manager.h"

namespace koz {

class MyServer;
class SeatOrder;

// The seat texts of an online table: besides those of every table, coins, photos and speech bubbles.
// A `position` counts from 0, the local player's, and a `user` is a seat counted from 1.
class TextManagerOnline : public TextManager, public SeatTexts {
public:
    TextManagerOnline(Object& object, const SeatOrder& order, MyServer& server);

    // A nickname as it fits a seat.
    static QString SplitPlayerName(const QString& name);

    // Shows the room's players at their seats, and the free seats as waiting.
    void ClearTextOnline(const std::vector<int>& free_users);
    // `seat` counts from 0 and, with the gender, picks the face.
    void ShowRobotIcon(int position, int seat, int gender);
    void LoadPhotoCustom(int user) override;

    void ClearAllCoin() override;
    void ClearCoinText(int position, const QString& text) { extras_.at(position).coin_text->SetText(text); }
    // Floats the entry fee away from every seat's coins.
    void AnimateCoinDown(float amount) override;

    void ShowChatMessage(int who, const QString& message, bool is_position) override;
    // While the seat's hand lies open, the bubble beside that hand speaks for it. It stands ready from the
    // start, grown to nothing until the seat's first message.
    void ChangeChatUserBoxForPartner(int position);
    void ReturnChatUserBoxForPartner() { open_position_ = kNoSeat; }
    void HideAllChat();

private:
    struct SeatExtras {
        Object* coin_text;
        Object* bubble;
        Object* partner_bubble;  // The local seat has none.
        float coins = 0;
    };

    int PositionOf(const RoomPlayer& player) const;
    void ShowCoins(int position, float coins);
    void TraceCoins(const QString& step, float coins, float fee) const;

    const SeatOrder& order_;
    MyServer& server_;
    SeatPhotos photos_;
    std::vector<SeatExtras> extras_;
    int open_position_ = kNoSeat;
};

}  // namespace koz
