// Which suit a robot leads: it scores the suits, then asks each in turn for a card worth leading.

#include <QVarLengthArray>
#include <algorithm>
#include <functional>

#include "core/robot/choices.h"

namespace koz::robot {
namespace {

// A suit may be listed several times, once for each reason to lead it.
using Ideas = QVarLengthArray<CardRiskSort, 16>;

constexpr int kLongSuit = 6;

// A suit's appeal by its honours and length, and what is added when it is the trump suit.
struct Appeal {
    std::array<int, kLongSuit> by_length;
    int as_trump;
    int as_long_trump;
};

// clang-format off
constexpr std::array<Appeal, 16> kAppealByHonours{{
    //  1    2    3    4    5   6+   trump  6+ trumps
    {{ 85,  85,  35,  35,  35,  35},  -450, -450},  // - - - -
    {{100,  50,  50,  50,  50,  50},  -160, -160},  // - - - J
    {{ 90,  30,  40,  50,  50,  50},  -160, -160},  // - - Q -
    {{  0,  10,  20,  30,  30,  30},  -160, -160},  // - - Q J
    {{  5, 200, 200, 200, 200, 200},  -160, -160},  // - K - -
    {{  0,  30,  50,  50,  50,  50},  -160, -160},  // - K - J
    {{  0,  45,  15,  15,  15,  15},  -160, -160},  // - K Q -
    {{  0,   0,  25,  25,  25,  25},  -160, -160},  // - K Q J
    {{130,  30,  30,  30,  30,  30},  -160, -160},  // A - - -
    {{  0,  55,  25,  25,  25,  25},  -160, -160},  // A - - J
    {{  0,   5,  15,  15,  15,  15},  -160, -160},  // A - Q -
    {{  0,   0,   5,   5,   5,   5},  -160, -160},  // A - Q J
    {{  0,  90,  20,  20,  20,  90},     0,  260},  // A K - -
    {{  0,   0,  70,  20,  20,  90},     0,  260},  // A K - J
    {{  0,   0,  80,  10,  10,  80},   250,  250},  // A K Q -
    {{  0,   0,   0,   1,   1,   1},   300,  300},  // A K Q J
}};
// clang-format on

constexpr int kPartnersMaster = 100;
constexpr int kPartnerRuffs = 120;
constexpr int kBareMaster = 900;
constexpr int kMasterWithSupport = 1000;
constexpr int kThroughOpenHandPerValue = 1000;
constexpr int kBeatableTrumps = -400;
constexpr int kDrawTrumps = 4000;

// Above this score a suit is led even if its cards are unattractive.
constexpr int kPressingScore = 1000;
// Below this score trumps wait until the other suits have been asked.
constexpr int kPoorTrumpScore = -50;
// A robot that wants no more tricks lifts every score from this one up by kPressingScore.
constexpr int kLowestLiftedScore = -799;

int Step(Holding held, bool is_trump) {
    const Appeal& appeal = kAppealByHonours[held.Honours()];
    const int length = std::min(held.Count(), kLongSuit);
    const int trump_bonus = length == kLongSuit ? appeal.as_long_trump : appeal.as_trump;
    return appeal.by_length[length - 1] + (is_trump ? trump_bonus : 0);
}

// Suits in which `holder`, one hand of the contract side, has a master card to cash.
void SaveMeCard(const Outlook& me, const CardSet& holder, const CardSet& other, bool is_mine, Ideas& ideas) {
    const bool trumps_drawn = me.TrumpsSeenBySide() == kSuitSize;
    for (const int type : kSuits) {
        const int top = holder[type].Highest();
        if (!me.IsMaster(type, top) || (top <= kJack && !trumps_drawn)) continue;
        if (other[type].Count() != 1 && other[type].Has(top - 1)) {
            ideas.append({type, kMasterWithSupport});
        } else if (holder[type].Count() == 1 && !other[type].Empty()) {
            ideas.append({type, kBareMaster});
        } else if (!is_mine) {
            ideas.append({type, kPartnersMaster});
        }
    }
}

void PartnerChoose(const Outlook& me, Ideas& ideas) {
    SaveMeCard(me, *me.partner_hand, me.hand, false, ideas);
    SaveMeCard(me, me.hand, *me.partner_hand, true, ideas);
}

void PartnerNoCardType(const Outlook& me, Ideas& ideas) {
    for (const int type : kSuits) {
        if (me.CanRuff(*me.partner_hand, type)) ideas.append({type, kPartnerRuffs});
    }
}

// A defender leads through the open hand's high cards where its partner, playing after, may beat them.
void SmashChoose(const Outlook& me, Ideas& ideas) {
    if (me.Next() != me.open_seat) return;
    for (const int type : kSuits) {
        const int open_top = (*me.open_hand)[type].Highest();
        if (open_top > kNine && !me.IsMaster(type, open_top) && !me.HoldsMaster(me.hand, type)) {
            ideas.append({type, open_top * kThroughOpenHandPerValue});
        }
    }
}

// What the trumps seen so far say for or against leading one.
int TrumpAdjustment(const Outlook& me) {
    if (!me.HoldsMaster(me.hand, me.trump)) return kBeatableTrumps;
    const Holding trumps = me.hand[me.trump];
    const int seen = me.TrumpsSeenBySide();
    const bool others_have_trumps = seen < kSuitSize;
    const bool has_void = std::ranges::any_of(kSuits, [&](int type) { return me.hand[type].Empty(); });

    int reasons = 0;
    if (trumps.Count() == 1 && others_have_trumps && has_void) ++reasons;
    if (!me.HasHonourGap(me.trump)) return (reasons + (others_have_trumps ? 1 : 0)) * kDrawTrumps;

    if (others_have_trumps && seen >= kSuitSize - 2) ++reasons;
    const bool king_is_safe = trumps.Has(kKing) || (trumps.Has(kAce) && me.played[me.trump].Has(kKing));
    const bool bare_ace_king = trumps.Count() == 2 && trumps.Has(kAce) && trumps.Has(kKing);
    const bool many_seen = seen > (me.partner_hand ? 7 : 5);
    if (king_is_safe && (many_seen || (bare_ace_king && has_void))) ++reasons;
    if (trumps.Highest() == kQueen) ++reasons;
    return reasons * kDrawTrumps;
}

Ideas ScoreSuits(const Outlook& me) {
    Ideas ideas;
    if (me.partner_hand) {
        PartnerChoose(me, ideas);
        PartnerNoCardType(me, ideas);
    }
    if (me.open_hand) SmashChoose(me, ideas);
    ideas.removeIf([&](const CardRiskSort& idea) { return me.hand[idea.Id].Empty(); });
    for (const int type : kSuits) {
        if (!me.hand[type].Empty()) ideas.append({type, Step(me.hand[type], type == me.trump)});
    }
    const auto first_trump = std::ranges::find(ideas, me.trump, &CardRiskSort::Id);
    if (first_trump != ideas.end()) first_trump->UpValue(TrumpAdjustment(me));
    return ideas;
}

// Best suit first; but worst first while the bid is made and overtricks can still sink it.
void Order(const Outlook& me, Ideas& ideas) {
    const SeatView& own = me.table.seats[me.seat];
    const int limit = me.table.overtrick_limit;
    const bool already_sunk = limit != 0 && own.tricks - own.bid >= limit;
    if (!me.BidIsMade() || already_sunk) {
        std::ranges::stable_sort(ideas, std::greater{}, &CardRiskSort::Value);
        return;
    }
    std::ranges::stable_sort(ideas, std::less{}, &CardRiskSort::Value);
    for (CardRiskSort& idea : ideas) {
        if (idea.Value >= kLowestLiftedScore) idea.UpValue(kPressingScore);
    }
}

// Whether a trump may be considered now. Ace, king and queen open the gate only for the next time round.
bool PassesTrumpGate(const Outlook& me, bool& breaks_trump) {
    if (me.table.trump_broken || breaks_trump) return true;
    if (me.table.trump_style == TrumpLead::AceKingQueen && IsFoundAKQ(me.hand, me.trump)) {
        breaks_trump = true;
        return false;
    }
    breaks_trump = ForceTrumpCard(me.hand, me.trump);
    return breaks_trump;
}

}  // namespace

RobotMove Lead(const Outlook& me) {
    Ideas ideas = ScoreSuits(me);
    Order(me, ideas);
    bool breaks_trump = false;
    for (const Urgency pass : {Urgency::Choosy, Urgency::Hard, Urgency::Forced}) {
        const bool choosy = pass == Urgency::Choosy;
        for (const auto [type, score] : ideas) {
            if (type == me.trump && !PassesTrumpGate(me, breaks_trump)) continue;
            if (type == me.trump && choosy && score < kPoorTrumpScore) continue;
            const Urgency urgency = choosy && score > kPressingScore ? Urgency::Hard : pass;
            if (const std::optional<int> value = GetMyCardBiggerThan(me, type, urgency)) {
                return {.suit = type, .value = *value, .breaks_trump = breaks_trump};
            }
        }
    }
    return {};  // only with an empty hand
}

}  // namespace koz::robot
