#pragma once

#include <deque>

#include "sim/high_bid_reckoning.h"
#include "sim/referee.h"
#include "sim/room_hopping.h"

namespace koz::sim {

// Works out every coin entry that each player should have from what the simulator saw of the matches, and
// holds the score log, the stored balance and the phone's balance against it.
class CoinAudit : public QObject {
public:
    // Checks the gifts, and then gives everybody a stake to play with: some poor, some rich.
    CoinAudit(Party& party, Referee& referee);

    // After each glance.
    void Update();
    // Once nothing is on its way any more.
    void Check();

    // Tops up a player who cannot pay for a room any more.
    void Lend(int player, qint64 coins);
    bool IsTooPoor(int player);

private:
    struct Entry {
        QString room;
        QString proc;
        qint64 val = 0;
        bool operator<(const Entry& other) const {
            return std::tie(room, proc, val) < std::tie(other.room, other.proc, other.val);
        }
        bool operator==(const Entry& other) const { return !(*this < other) && !(other < *this); }
        QString ToText() const;
    };
    struct Book {
        std::vector<Entry> expected;
        std::vector<Entry> maybe;  // Due or not by a hair: the player left as it fell due.
        std::optional<double> random_fee_due;
        QString random_fee_room;
        std::optional<double> left_at;  // This table, as first seen.
        qint64 lent = 0;                // By the simulator, in the database and on the phone.
        bool fee_charged = false;       // In a custom match, until its next hand ends or the player leaves.
        int phone_only_leaves = 0;      // Since the phone last read its balance from the database.
        int phone_only_leaves_seen = 0;
        size_t answers_read = 0;
        size_t acceptances_read = 0;
        HighBidReckoning high_bids;
        std::deque<qint64> fines_to_tell;  // Due, and not yet seen in the notice.
        bool fine_shown = false;
        std::optional<double> countdown_at;   // Of a custom match.
        bool scored = false;                  // A hand of this match.
        bool due_at_tap = false;              // A leave penalty, as the player asked to leave.
        std::vector<int> high_bids_at_tap;    // The recent high bid, as the table may have had it then.
        std::optional<size_t> free_question;  // Answers before a question that named no penalty due.
        RoomHopping hops;
        bool all_played = false;  // The last card of the hand in view.
        // Since the tap: whether the player hopped at each moment that the question may have been written.
        std::vector<bool> hopping_as_asked;
        std::optional<bool> nearly_full_at_question;  // As it answers a question that names no penalty.
        qsizetype warnings_read = 0;
        bool warning_shown = false;
        qsizetype messages_read = 0;
        qint64 shown = 0;
        qint64 stored = 0;
        double steady_since = 0;
        double next_look = 0;
    };

    void OnStep(int player, const XRpcProc& step);
    void OnResult(int player, const TableSnapshot& last);
    void OnBid(int player, const OnlinePlayer::Bid& bid);
    void ReadAnswers(int player);
    void ReadAcceptances(int player);
    std::optional<int> CheckLeavePenalty(int player, const QString& question, qint64 coins_asking,
                                         qint64 coins);
    bool IsPenaltyDue(int player);
    bool NearlyFull(int player) const;
    void OnTable(int player, const TableSnapshot& table);
    void OnLeaveTapped(int player);
    void ReadHoppingWarnings(int player);
    void ReadLeaveQuestion(int player, const QString& question);
    void ReadMessages(int player);
    void Expect(int player, const QString& proc, qint64 val, bool certain = true);
    void Expect(int player, const QString& room, const QString& proc, qint64 val, bool certain);
    void OnSceneLoaded(int player);
    void SettleRandomFee(int player, bool table_gone);
    void CompareBalances(int player);
    bool Agree(int player, qint64 shown, qint64 stored) const;
    void CheckEntries(int player);
    void CheckBalance(int player, qint64 logged);
    int GiftDays(int player);
    qint64 Prize(int player);
    double Now() const { return referee_.Tally.seconds; }
    void Fail(int player, const QString& what) { referee_.Fail(referee_.Tally.coin_errors, player, what); }

    Party& party_;
    Referee& referee_;
    std::vector<Book> books_;
};

}  // namespace koz::sim
