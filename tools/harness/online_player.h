#pragma once

#include <QPointer>

#include "engine/event.h"
#include "harness/seat_player.h"
#include "harness/world.h"
#include "services/login_params.h"
#include "session/room_kinds.h"

namespace koz {

class GameControllerOnline;
class MyServer;

// A person who wants to play online, and gets there by tapping: from the first menu through the sign-in and
// the lobby to a table, and back there whenever they are sent away.
class OnlinePlayer : public QObject {
public:
    explicit OnlinePlayer(Player& phone);

    // Makes the next tap, if the screen asks for one.
    void Act();

    // Null outside the online scenes, and outside their tables.
    MyServer* Session() const { return session_; }
    GameControllerOnline* Table() const { return table_; }
    // Signed in, with nothing under way.
    bool RestsInLobby() const;
    bool IsSeated() const;
    // Whether the clock runs for a move that this player makes.
    bool HasTurn() const;

    Player& Phone;
    SeatPlayer Hands;

    std::optional<RoomKind> Wish;  // Without one it stays in the lobby.
    bool ReturnsToTables = false;  // Otherwise reaching a table ends the wish.
    bool Plays = true;
    bool AnswersReady = true;
    bool ClosesScoreBoard = true;  // Otherwise it plays on with the board left open.
    bool ClosesAdverts = true;     // Otherwise it waits for an advert to go.
    bool WantsOut = false;         // Leaves its table through the menu.
    QStringList Messages;          // Every error and notice that it has read and closed.
    // Each question of the leave prompt that it said yes to, with the balances that the phone held when it
    // asked to leave and when it said yes.
    struct Answer {
        QString question;
        qint64 coins_asking = 0;
        qint64 coins = 0;
        bool heard = true;  // The question went with the yes: the phone was in its room to act on it.
    };
    std::vector<Answer> Answers;
    // Each tap that asks the leave question, and each question as it reads it, before it answers.
    Event<> LeaveTapped;
    Event<QString> LeaveAsked;
    // Each bid that its table took from a tap, a pass as 0, with the balance and the number of people in the
    // room just before the table took it; none when it was not in its room then.
    struct Bid {
        int bid = 0;
        qint64 coins = 0;
        int people = 0;
    };
    Event<Bid> BidTaken;

    // The guest button, or a provider's button and, if the chooser opens, its test account.
    LoginProvider Provider = LoginProvider::Guest;
    int Account = 0;
    // Friends, by tapping. It accepts every friend request that slides in.
    std::optional<int> Befriends;  // Asks whoever sits in this seat of its table, once.
    int Invites = 0;               // Invitations to its friend to its table, through the friends panel.
    // How it meets an invitation that slides in: it accepts once its table's match runs, or, unless it waits
    // for that, when the box is about to go; and it answers the leave question yes or no. Without an answer
    // it lets the box go.
    std::optional<bool> LeavesForInvitation;
    bool AcceptsInMatchOnly = false;
    // Each invitation that it accepted, as it came out.
    struct Acceptance {
        bool at_table = false;  // Or in the lobby.
        bool in_match = false;
        QString question;  // Of the leave prompt; empty when none came.
        bool left = false;
    };
    std::vector<Acceptance> Acceptances;

private:
    bool Tap(const QString& name) { return static_cast<bool>(Phone.Tap(name)); }
    Answer AnswerTo(const QString& question) const;
    void Answered(const Answer& answer) { said_yes_ = answer; }
    void SettleAnswer();
    void OnSceneLoaded();
    bool AttendModal();
    void ActInLobby();
    void ChooseCustomRoom();
    void ActAtTable();
    bool ConfirmLeaving();
    bool ActSocially();
    bool AnswerPopUp();
    bool AnswerInvitationPrompt();
    bool Befriend(int seat);
    bool Invite();
    void EndAcceptance();

    MyServer* session_ = nullptr;
    GameControllerOnline* table_ = nullptr;
    qsizetype refusals_seen_ = 0;
    int64_t looked_at_ = 0;  // A frame number.
    qint64 coins_asking_ = 0;
    Bid bidding_;               // As the table takes the tap.
    QPointer<Object> pop_up_;   // Made for the first box that slides in.
    double pop_up_since_ = -1;  // Of the invitation in view, by the phone's clock.
    std::optional<Acceptance> accepting_;
    std::optional<Answer> said_yes_;  // Until it is seen whether the question went.
    double accepting_since_ = 0;
    bool leaves_ = false;  // For the invitation that it is accepting.
    int social_tries_ = 0;
    bool closes_friends_ = false;
};

}  // namespace koz
