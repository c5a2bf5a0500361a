#pragma once

#include "core/records.h"
#include "engine/component.h"
#include "online_table/chat_box.h"
#include "online_table/player_menu.h"
#include "online_table/seat_markers.h"
#include "session/table_links.h"

namespace koz {

// The panels that an online table has besides those of every table. It decides nothing about the game.
// A `position` counts from 0, the local player's, and a `user` is a seat counted from 1.
class UIManagerOnline : public Component, public TablePanels {
public:
    UIManagerOnline(Object& object, GameControllerOnline& table, MyServer& server);

    // ---- The seats ----

    std::vector<int> AvailableStayInRoom() { return markers_.AvailableStayInRoom(); }
    void HideAllSitDownSlot() { markers_.HideAllSitDownSlot(); }
    void HideAllReadyList() { markers_.HideAllReadyList(); }
    void ShowConnection(int position, bool lost) { markers_.ShowConnection(position, lost); }
    void SetPlayerTime(int position, double fill) { markers_.SetPlayerTime(position, fill); }
    void ClearAllPlayerTime() { markers_.ClearAllPlayerTime(); }
    void ShowPartnerTime(int position) { markers_.ShowPartnerTime(position); }
    void ReCreatePartnerTime() { markers_.ReCreatePartnerTime(); }
    void BlockedUserIU(int user) override { markers_.ShowBlocked(user, true); }
    void ClearBlockUser(int user, const QString& user_id) override;

    // ---- Before a match ----

    void ShowMessagePanelReady(const QString& text) override;
    void SetMessage(const QString& text) { message_text_.SetText(text); }
    void HideMessagePanelText() { message_text_.Hide(); }
    void HideMessagePanel() override;
    // Also starts the button's countdown.
    void ShowMessagePanelReadyButton() override;
    bool IsReadyButtonShown() const override { return ready_button_.IsActive(); }
    void HideReadyButton() { ready_button_.Hide(); }
    void ShowCountDownPanel() override { countdown_.Show(); }
    void HideCountDownPanel() override { countdown_.Hide(); }
    void SetCountDownText(const QString& seconds) { countdown_text_.SetText(seconds); }
    // Only custom rooms have the button, and guests never see it.
    void ShowInviteFriendButton();
    void HideInviteFriendButton() override;

    // ---- Talking ----

    void HideChatBox() override { chat_.HideChatBox(); }
    void ChatBoxButtonEnable() override { chat_.ChatBoxButtonEnable(); }
    void ChatBoxButtonDisable(bool enable_later) override { chat_.ChatBoxButtonDisable(enable_later); }
    void ErrorInUserMenu(const QString& message) { player_menu_.ErrorInUserMenu(message); }
    // Closes the seat's menu and the friends drawer, which lie over the hand.
    void HideSeatPanels();
    // A notice that slides in and goes by itself.
    void ShowUserNotfiyPanel(const QString& message) override;
    // Closes the chat box: the notice needs no closing.
    void HideUserNotfiyPanel() { HideChatBox(); }

    // ---- Results ----

    // Both by screen position. Before the first deal there are no players yet.
    void ShowScoreTable(const ScoreRows& rows, const Players& players);
    void SetBoardTimerText(const QString& text) { board_timer_.SetText(text); }
    void ShowWinnerCoinPanel(qint64 amount);

private:
    void Start() override;
    bool MayInvite() const;
    // The drawer closes and the button that opens it works again.
    void HideFriends();

    GameControllerOnline& table_;
    MyServer& server_;
    SeatMarkers markers_;
    ChatBox chat_;
    PlayerMenu player_menu_;

    Object& message_panel_ = Get("MessagePanel");
    Object& message_text_ = message_panel_.Get("MessageText");
    Object& ready_button_ = message_panel_.Get("IsReadyButton");
    Object& countdown_ = Get("CountDownPanel");
    Object& countdown_text_ = countdown_.Get("CountDownText");
    Object& board_timer_ = Get("BoardTimerText");
    Object& toast_ = Get("UserNotifyPanel");
    const QPointF toast_home_ = toast_.Position();
    Object* const invite_button_ = Find("InviteFriendButton");
};

}  // namespace koz
