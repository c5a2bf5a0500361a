/*
 * Keeps the contract and the current trick, and decides legality, the winner and the scores. For
 * each card, Accept must come before WhoWinSet: Accept fixes the led suit while the trick is still
 * empty, and WhoWinSet counts the card and wipes the trick after the last one. EndGame folds
 * partners' records together before it scores them.
 */
#include "core/rules.h"

#include <algorithm>

#include "core/scoring.h"

namespace koz {

// A ruff with a 5 counts 105 and beats any led card; a discard counts 0 and so cannot take the
// lead in a trick.
int TrickValue(int value, PlayKind kind) {
    if (kind == PlayKind::Discard) return 0;
    return kind == PlayKind::Ruff ? value + kRuffBonus : value;
}

Rules::Rules(Variant variant)
    : GameType(variant), TotalUserCount(InfoOf(variant).seats), MinWin(InfoOf(variant).min_win) {}

// TrumpStyle is left alone, so a table sets it once for all its hands.
void Rules::Init(bool trump_may_lead) {
    FirstTrumpThrow = trump_may_lead;
    RealGameOwner = GameOwner = kNoSeat;
    MinWin = InfoOf(GameType).min_win;
    ClearTrick();
}

bool Rules::IsLegal(const MyCard& card, const CardSet& hand, int trump) const {
    if (ThrowCard == 0) return card.Type != trump || MayLeadTrump(hand, trump);
    // A lower card passes only when the hand has nothing higher in that suit. Against a 10, a hand
    // with 7 and queen must play the queen, while one with 7 and 8 may play either.
    const auto beats_if_it_can = [&](int type, int to_beat) {
        return card.Type == type && (card.Value >= to_beat || !HasBig(to_beat, type, hand));
    };
    // After a ruff CurrentBigVal is above kRuffBonus, out of reach for the led suit, so any card
    // of it will do.
    if (!hand[ThrowCardType].Empty()) return beats_if_it_can(ThrowCardType, CurrentBigVal);
    // Compared with TrumpCardVal, which carries no bonus and is 0 before the first ruff, when any
    // trump will do.
    if (!hand[trump].Empty()) return beats_if_it_can(trump, TrumpCardVal);
    return true;
}

bool Rules::MayLeadTrump(const CardSet& hand, int trump) const {
    return FirstTrumpThrow || ForceTrumpCard(hand, trump) ||
           (TrumpStyle == TrumpLead::AceKingQueen && IsFoundAKQ(hand, trump));
}

PlayKind Rules::KindOf(const MyCard& card, int trump) const {
    if (ThrowCard == 0 || card.Type == ThrowCardType) return PlayKind::Follow;
    return card.Type == trump ? PlayKind::Ruff : PlayKind::Discard;
}

PlayKind Rules::Accept(const MyCard& card, int trump) {
    const PlayKind kind = KindOf(card, trump);
    if (ThrowCard == 0) ThrowCardType = card.Type;
    if (card.Type == trump) FirstTrumpThrow = true;
    if (kind == PlayKind::Ruff) TrumpCardVal = std::max(TrumpCardVal, card.Value);
    return kind;
}

int Rules::WhoWinSet(int trick_value, int user) {
    if (FirstUserPlay == kNoSeat) FirstUserPlay = user;
    if (trick_value > CurrentBigVal) {
        WinUser = user;
        CurrentBigVal = trick_value;
    }
    if (++ThrowCard < TotalUserCount) return kTrickGoesOn;
    // Copied first, because ClearTrick resets WinUser.
    const int winner = WinUser;
    ClearTrick();
    return winner;
}

void Rules::ClearTrick() {
    FirstUserPlay = kNoSeat;
    WinUser = CurrentBigVal = ThrowCard = TrumpCardVal = 0;
    ThrowCardType = suit::None;
}

void Rules::EndGame(Players& players, ScoreRows& rows, const ScoreLimits& limits) {
    const bool partners = GameType == Variant::Partners;
    if (partners) FoldPartners(players);
    const int scoring_rows = partners ? kSides : TotalUserCount;
    for (int row = 0; row < scoring_rows; ++row) {
        const HandResult result{.bid = players.at(row).ThinkWin,
                                .tricks = players.at(row).CurrentWin,
                                .holds_contract = row == GameOwner,
                                .highest_bid = HighestBid(players)};
        rows.at(row).AddValue(HandScore(GameType, result, limits));
    }
}

void Rules::FoldPartners(Players& players) {
    // Side 0 takes in seat 2's tricks and side 1 takes in seat 3's.
    for (int side = 0; side < kSides; ++side)
        players.at(side).SetWin(players.at(GetMyPartnerId(side)).CurrentWin);
    // Seat 2's bid is on seat 0's record since the contract was settled.
    if (GameOwner == 3) players[1].ThinkWin = players[3].ThinkWin;
    // Comes last, since the bid copy above still tests for owner 3. Owner 3 becomes 1, which lets
    // EndGame match the contract to its row.
    if (GameOwner >= kSides) GameOwner = GetMyPartnerId(GameOwner);
}

}  // namespace koz
