#pragma once

#include <limits>
#include <optional>

#include "core/seats.h"
#include "platform/room_types.h"
#include "services/login_params.h"

// What the members of a room tell each other, and how to read it. There is no master client: all that they
// must agree on lives in the room's properties and is written by compare-and-set. A `seat` here counts
// from 1.
namespace koz {

namespace room_key {
// The match's settings, fixed at creation.
inline const QString Hands = "G";
inline const QString TrumpRule = "L";
inline const QString Award = "P";
inline const QString SideCount = "SI";
inline const QString Chat = "E";  // 1 closes free text.
inline const QString Version = "V";
inline const QString Owner = "O";

// The deal.
inline const QString DealCount = "N";
inline const QString FirstBidder = "B";  // Counted from 0.
inline const QString Deck = "C";
inline const QString Fresh = "R";  // Removed by the first deal.

// The newest step.
inline const QString StepCode = "sp";
inline const QString StartTime = "st";
inline const QString Sequence = "H";
inline const QString HistorySlot = "SR";
inline QString History(int slot) { return "SR" + QString::number(slot); }

// Moves.
inline QString Bid(int seat) { return "W" + QString::number(seat); }
inline const QString Trump = "J1";
inline const QString Exchange = "GR";
inline QString Card(int cards_before) { return "X" + QString::number(cards_before); }
inline const QString MovedBy = "T";    // The seat whose player moved.
inline const QString ForcedFor = "Y";  // The seat whose player let the clock move.

// Seats. Only the holder marks one as taken.
inline QString SeatHolder(int seat) { return "S" + QString::number(seat); }
inline QString SeatName(int seat) { return "U" + QString::number(seat); }
inline QString SeatPhoto(int seat) { return "I" + QString::number(seat); }
}  // namespace room_key

namespace remote_call {
inline const QString CloseRoom = "ImportantCloseRoom";
inline const QString Blocked = "BlockedUser";
inline const QString Chat = "SendMessageInMyRoom";
inline const QString KickIdleTwice = "KickMyAss";
inline const QString KickIdleFiveTimes = "KickMyAssFive";
inline const QString KickByOwner = "KickUser";
inline const QString IamHere = "IamHere";
inline const QString KeepRoom = "MyChangeTTL";
}  // namespace remote_call

// The code of a step, which is also the phase that a table is in.
enum class Step {
    None = -2,  // No step yet, or one that could not be read.
    Card = 0,
    Bid = 1,
    Trump = 2,
    Exchange = 1001,
    Countdown = 100,
    CountdownOver = 200,
    Deal = 300,
    BiddingBegins = 400,
    NextHand = 500,   // Never written to the room.
    MatchOver = 600,  // Never written to the room.
    AskRematch = 700,
};

// Before the first match of a room, and between two where the players are asked.
constexpr bool IsWaiting(Step step) { return step == Step::None || step == Step::AskRematch; }

enum class Readiness { Waiting = 0, Ready = 1, Seated = 2, Playing = 3 };

inline constexpr int kRoomVersion = 400;
inline constexpr int kNoSequence = -1;  // The room's "H" before its first step.
inline constexpr int kHistorySlots = 12;
inline constexpr int kLastCardSlot = 52;
inline constexpr int kPlayerTtlMs = 30000;
inline constexpr int kMatchRoomTtlMs = 30000;  // How long an empty room waits once its match has begun.

// Peers write what they like, so each read answers nothing for a missing key, a wrong type or a value out
// of range. Whole numbers stay far enough from the limits of `int` to be counted with.
inline constexpr int kLargestNumber = std::numeric_limits<int>::max() - 1024;
std::optional<int> ToInt(const QJsonValue& value, int low = -kLargestNumber, int high = kLargestNumber);
std::optional<int> ReadInt(const Properties& table, const QString& key, int low = -kLargestNumber,
                           int high = kLargestNumber);
std::optional<double> ReadNumber(const Properties& table, const QString& key);
QString ReadText(const Properties& table, const QString& key);

// `Step::None` for a number that is no step a room carries.
Step StepFromCode(int code);
Step StepOf(const Properties& table);

// `kNoSeat` unless the player holds one of the first `seat_count` seats.
int SeatOf(const RoomPlayer& player, int seat_count = kMaxSeats);
std::optional<Readiness> ReadinessOf(const Properties& table);
inline bool Is(const RoomPlayer& player, Readiness state) { return ReadinessOf(player.properties) == state; }
// Null when nobody holds the seat. The pointer lasts until the room client's next event.
const RoomPlayer* FindSeated(const Room& room, int seat);
// Who plays the seat at a deal: the member seated there or, failing one, the member whose claim on it the
// room took. A claim lands only before the room's next step, so once a match is under way this changes only
// as players leave, and every client finds the same players for a deal whenever it applies the deal.
const RoomPlayer* HolderOf(const Room& room, int seat);
// The seat that the player sits in or has claimed, or `kNoSeat`.
int SeatHeldBy(const Room& room, const RoomPlayer& player, int seat_count);
inline bool IsFull(const Room& room) { return room.PlayerCount() == room.max_players; }

}  // namespace koz
