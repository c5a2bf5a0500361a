/*
 * Runs whole hands with robots: StartHand deals, settles the contract and opens play, then Play
 * takes one card at a time until the hand is over and scored. The bidding and play functions
 * change this table directly, through the references that State hands out.
 */
#include "core/robot_table.h"

#include "core/scoring.h"

namespace koz {

RobotTable::RobotTable(Variant variant, TrumpLead trump_style) : rules_(variant) {
    rules_.TrumpStyle = trump_style;
    memory_.NewMatch(rules_.TotalUserCount);
}

void RobotTable::StartHand(QRandomGenerator& random) {
    statics_.Init();
    rules_.Init(rules_.TrumpStyle == TrumpLead::Free);
    memory_.NewHand();
    do {
        deck_.Init(random);
        dealer_.Init(rules_.TotalUserCount, deck_, random);
    } while (!dealer_.Control());
    SettleContract();
    memory_.BeginPlay();
}

void RobotTable::SettleContract() {
    std::array<RobotBid, kMaxSeats> bids;
    for (int turn = 0; turn < rules_.TotalUserCount; ++turn) {
        const int seat = (statics_.SideUser + turn) % rules_.TotalUserCount;
        // This also writes the bid to the seat's ThinkWin, which HighestBidder reads below.
        bids[seat] = GetThinkGenerate(State(), seat, false);
    }

    Players& players = dealer_.AllUser;
    int winner = HighestBidder(players, statics_.SideUser, rules_.MinWin);
    // Nobody bid above the minimum, so the first bidder must take the contract at that minimum.
    if (winner == kNoSeat) {
        winner = statics_.SideUser;
        players[winner].ThinkWin = rules_.MinWin;
    }
    statics_.UserQueue = rules_.RealGameOwner = rules_.GameOwner = winner;
    statics_.TrumpCard = bids[winner].trump;
    // Seat 0 plays its partner's contract, so the bid is copied to the record that scores it.
    // RealGameOwner still names seat 2, whose hand also makes the exchange below.
    if (rules_.GameType == Variant::Partners && winner == GetMyPartnerId(0)) {
        rules_.GameOwner = 0;
        players[0].ThinkWin = players[winner].ThinkWin;
    }
    for (const MyCard& card : bids[winner].buried) deck_.Exchange(players[winner], card.Id);
}

PlayResult RobotTable::Play(const MyCard& card) {
    const PlayResult result = PlayCard(State(), card, true);
    if (result.hand_over) {
        rules_.EndGame(dealer_.AllUser, memory_.MyScoreTable, {});
        // NextUserId wants the last seat, not the count: at four seats, 3 is followed by 0.
        statics_.SideUser = NextUserId(statics_.SideUser, rules_.TotalUserCount - 1);
    }
    return result;
}

}  // namespace koz
