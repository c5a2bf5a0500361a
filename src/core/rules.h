#pragma once

#include "core/card_set.h"
#include "core/records.h"
#include "core/seats.h"
#include "core/variant.h"

namespace koz {

// How a card enters a trick. A lead counts as following.
enum class PlayKind { Follow, Ruff, Discard };

// What a ruff counts above its value, so that it beats any card of the led suit.
inline constexpr int kRuffBonus = 100;
// What WhoWinSet answers while cards are missing from the trick.
inline constexpr int kTrickGoesOn = -1;

// What a card counts in its trick; the highest wins.
int TrickValue(int value, PlayKind kind);

// The rule options that scoring depends on. The defaults are those of the options screen.
struct ScoreLimits {
    int MaxSideCount = 3;        // spades: this many overtricks sink a bid; 0 for no limit
    int NoWinCount = 5;          // spades: what a bid of no tricks is worth, in tricks
    int PartnerMinWinCount = 0;  // partners: the tricks a side must take
};

// A table's variant, contract and current trick: which card may be played, who wins and what it scores.
class Rules {
public:
    explicit Rules(Variant variant = Variant::Auction);

    // Starts a hand, with no contract and an empty trick.
    void Init(bool trump_may_lead);

    // The legality test. Follow suit and beat the trick if you can; without the suit, trump and overtrump
    // if you can; lead a trump only as the trump style allows. `hand` still holds the card.
    bool IsLegal(const MyCard& card, const CardSet& hand, int trump) const;
    PlayKind KindOf(const MyCard& card, int trump) const;
    // Notes what a played card settles: the led suit, the trump to beat and that trump is broken.
    PlayKind Accept(const MyCard& card, int trump);
    // Counts a card into the trick. The last card clears the trick and gives the winning `user`.
    int WhoWinSet(int trick_value, int user);

    // Appends the finished hand's scores to the rows. Partners' tricks and contract move to rows 0 and 1.
    void EndGame(Players& players, ScoreRows& rows, const ScoreLimits& limits);
    void EndGameOnline(Players& players, ScoreRows& rows) { EndGame(players, rows, RoomLimits); }

    Variant GameType;
    int TotalUserCount;
    int MinWin;
    TrumpLead TrumpStyle = TrumpLead::AfterRuff;
    bool FirstTrumpThrow = false;  // trump is broken and may be led

    // The contract. Online, all but the seat in RealGameOwnerOnlineId are screen positions.
    int RealGameOwner = 0;    // won the bidding
    int GameOwner = kNoSeat;  // plays and scores the contract: 0 when the local player's partner won
    int RealGameOwnerOnlineId = kNoSeat;
    int ShowOnlineOwnerCounterId = kNoSeat;  // whose trick counter shows the contract
    ScoreLimits RoomLimits{0, 0, 0};         // online: the room's options

    // The trick.
    int FirstUserPlay = kNoSeat;     // the leader, counted from 1
    int WinUser = 0;                 // the seat that is winning, counted from 1
    int CurrentBigVal = 0;           // its trick value
    int ThrowCard = 0;               // cards played to it
    int ThrowCardType = suit::None;  // the led suit
    int TrumpCardVal = 0;            // the highest ruff

private:
    bool MayLeadTrump(const CardSet& hand, int trump) const;
    void FoldPartners(Players& players);
    void ClearTrick();
};

}  // namespace koz
