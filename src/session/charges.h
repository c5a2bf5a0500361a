#pragma once

#include <QString>
#include <cstdint>

#include "engine/routine.h"
#include "services/coin_ledger.h"

namespace koz {

class MyServer;
struct MyStatic;

// Entry fees and penalties. Each goes to the user record and, separately, to the local balance.
class Charges {
public:
    explicit Charges(MyServer& server);
    Charges(const Charges&) = delete;
    Charges& operator=(const Charges&) = delete;
    ~Charges() { SettleOwed(); }

    // Adds to the local balance and shows it to the room.
    void SetUserCoinDown(std::int64_t change);
    // Charges a negative amount to the user record. The caller lowers the local balance.
    void SendPenaltyCustom(std::int64_t amount, const QString& reason);

    void ChargeRandomEntry();
    void ChargeCustomEntry();
    // What the user record has taken and the phone not yet, because the table stops before it could.
    void SettleOwed();

    // Whether leaving now costs a penalty.
    bool IfPenaltyExit() const;
    // Whether the player counts as hopping between rooms. A room that is half empty forgives it.
    bool GetPenaltyControlMe();

    bool IsRemovedBegin = false;           // This custom match's fee has been charged.
    bool isPenaltyPointControl = false;    // Something has been deducted since the countdown.
    bool isPenaltyPointControlMe = false;  // Set by the table when the player keeps joining rich rooms.

private:
    MatchCoins CoinsOf(std::int64_t amount, const QString& reason) const;
    void RemoveCoin(const MatchCoins& coins, double wait_seconds);
    Routine TakeRandomEntry(MatchCoins coins);
    Routine PenaltyBegin(double wait_seconds, int amount);
    Routine TakeCustomEntry(int amount);

    MyServer& server_;
    MyStatic& statics_;
    std::int64_t owed_ = 0;
};

}  // namespace koz
