#pragma once

#include "session/room_schema.h"

// A match is a numbered stream of steps. This is how a step is written to the room and read from it.
namespace koz {

// A received step. Nothing in it has been checked against the table yet.
struct XRpcProc {
    int Id = 0;  // The number that the next write carries once this step is applied.
    Step ProccesNumber = Step::None;
    QString Value{};       // The bid or suit in decimal, the card's name, the exchange or the deal string.
    int Player = kNoSeat;  // The bidder's seat; for a deal the first bidder, counted from 0.
};

// One entry of the room's history ring, from which a returning player catches up.
struct SenkronHistory {
    int S = 0;            // The sequence number.
    Step P = Step::None;  // Carried as decimal text.
    QString V{};          // As `XRpcProc::Value`; for a deal the first bidder.
    int U = kNoSeat;      // The mover's seat; for a deal the first bidder. Carried as decimal text.

    QString ToJson() const;
    static std::optional<SenkronHistory> FromJson(const QString& json);
};

// The names of the cards that the bid winner buries.
struct MyStringSerialize {
    QStringList Values{};

    QString ToJson() const;
    static std::optional<MyStringSerialize> FromJson(const QString& json);
};

// One compare-and-set write to a room.
struct RoomWrite {
    // Makes it the step `entry.S`: sets the code and the sequence number, expects the number before, and
    // puts the entry in the next slot of the ring.
    void SetStep(const Properties& room, const SenkronHistory& entry);
    // Sets a move's key. The key is expected to hold what `room` shows, normally nothing: the sequence number
    // decides the race, and a move that every client refused must not block the one that is due.
    void SetMove(const Properties& room, const QString& key, const QJsonValue& value);

    Properties changes{};
    Properties expected{};
};

// Whether a room change is a step. Every step sets or removes the start time.
inline bool IsStep(const Properties& change) { return change.contains(room_key::StartTime); }

// The steps that a room change holds, each with `id`. A step that cannot be read is one `Step::None`, so
// that the queue still counts it.
std::vector<XRpcProc> ReadSteps(const Properties& change, int id);

}  // namespace koz
