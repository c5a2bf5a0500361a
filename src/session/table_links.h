#pragma once

#include "core/deck.h"
#include "session/steps.h"

// What the session needs of an online table. Components of the table scene implement these, and `MyServer`
// finds them when it awakes. A `seat` counts from 1 and is always one of the table's.
namespace koz {

// The table's controller, which is also the scene's `GameContext`.
class MatchTable {
public:
    virtual ~MatchTable() = default;

    // Whether a received bid, trump, exchange or card is legal and comes from the seat to move. It must
    // depend only on the steps applied so far, so that every client refuses alike. The queue has already
    // checked the phase, and applies nothing that is refused.
    virtual bool AcceptsBid(int seat, int bid) const = 0;
    virtual bool AcceptsCard(const MyCard& card) const = 0;
    virtual bool AcceptsExchange(const Cards& buried) const = 0;  // Four different cards.

    // The steps. Of a card only owner, suit and value are set.
    virtual void StartNewGame(const CardList52& deck) = 0;
    virtual void SetOnlineUserThink(int seat, int bid) = 0;
    virtual void SetOnlineUserTrump(int trump) = 0;
    virtual void ChangeCardSelecter(const Cards& buried) = 0;
    virtual void SelectCardOnline(const MyCard& card) = 0;

    // Rebuilds the seat order and redraws the seats of a table that waits for its match.
    virtual void ShowWaitingSeats() = 0;
    virtual void ClearUserProfile(int seat) = 0;
    virtual void ClearUserActivity(int seat, bool disconnected) = 0;

    // Stops the controller's routines, on the way out of the room.
    virtual void StopPlaying() = 0;

    bool IsOnlineReady = false;          // The start has begun; false again while a rematch is asked.
    bool IsUserReady = false;            // From the first deal of a match to its result.
    bool HandFinishComplate = false;     // A hand's end or an exchange is being shown; the queue waits.
    bool InitilazeStartNewGame = false;  // From a deal to the end of its hand.
    bool InitilazeUserTrump = false;
    bool IsPartnerOpenCard = false;  // The local player plays the open partner hand.
    int CustomMyGameCount = 0;       // Hands finished in this room.
    int MaxRoomAward = 0;
    // By seat, counted from 0: `Value` the forced turns in a row, `Value2` those in all.
    std::array<TotalSort, kMaxSeats> UserCantMoveList{};
};

// The turn clock and move publisher.
class TurnClock {
public:
    virtual ~TurnClock() = default;

    // Takes a room change in: its start time, and each of `ReadSteps` for `StepQueue::RunProccess`.
    virtual void MyCustomChanged(const Properties& change, int sequence) = 0;
    // The queue has run dry in a phase that the next step follows at once.
    virtual void StartProccess(int sequence, Step phase) = 0;
    // Publishes a step without a move.
    virtual void StartRoundProccess(Step phase) = 0;
    // Stops the clock and its routines, on the way out of the room.
    virtual void StopClock() = 0;

    // Runs or stops the clock. A sequence number also becomes that of the next write.
    void setReady(bool run, int sequence = kNoSequence) {
        Ready = run;
        if (sequence != kNoSequence) SenkronNumber = sequence;
    }

    bool Ready = false;
    Step NowProccess = Step::None;
    int SenkronNumber = 0;
    double StartTime = 0;  // Network time; 0 before the first step.
    float SecondsPerTurn = 5;
};

// The table's panels.
class TablePanels {
public:
    virtual ~TablePanels() = default;

    virtual void ShowMessagePanelReady(const QString& text) = 0;
    virtual void ShowMessagePanelReadyButton() = 0;
    virtual bool IsReadyButtonShown() const = 0;
    virtual void HideMessagePanel() = 0;
    virtual void ShowCountDownPanel() = 0;
    virtual void HideCountDownPanel() = 0;
    virtual void HideInviteFriendButton() = 0;
    virtual void ShowUserNotfiyPanel(const QString& message) = 0;

    virtual void HideChatBox() = 0;
    virtual void ChatBoxButtonEnable() = 0;
    virtual void ChatBoxButtonDisable(bool enable_later) = 0;
    virtual void BlockedUserIU(int seat) = 0;
    virtual void ClearBlockUser(int seat, const QString& user_id) = 0;
};

// The texts and pictures at the seats.
class SeatTexts {
public:
    virtual ~SeatTexts() = default;

    // `who` is a screen position if `is_position`, else a seat. What a person typed is `Literal` already.
    virtual void ShowChatMessage(int who, const QString& message, bool is_position) = 0;
    virtual void ClearAllCoin() = 0;
    virtual void AnimateCoinDown(float amount) = 0;
    virtual void LoadPhotoCustom(int seat) = 0;  // The seat is empty again.
};

}  // namespace koz
