// Which card of a suit a robot leads.

#include "core/robot/choices.h"

namespace koz::robot {
namespace {

// A card this small is not worth leading while the suit has a better one below the queen.
constexpr int kHighestSmallCard = 6;
// From this length an ace is cashed at once, before someone is void.
constexpr int kCashAceLength = 7;

// Who is expected to trump the suit.
enum class Ruffer { Nobody, Opponent, Partner };

Ruffer ExpectedRuffer(const Outlook& me, int type) {
    if (me.partner_hand && me.CanRuff(*me.partner_hand, type)) return Ruffer::Partner;
    const bool threatened = me.LaterSeatHasRuffed(type) || (me.open_hand && me.CanRuff(*me.open_hand, type));
    return threatened && me.TrumpsSeenBySide() != kSuitSize ? Ruffer::Opponent : Ruffer::Nobody;
}

// The choice within one suit.
class SuitLead {
public:
    SuitLead(const Outlook& me, int type, Urgency urgency)
        : me_(me),
          type_(type),
          held_(me.hand[type]),
          hard_(urgency != Urgency::Choosy),
          forced_(urgency == Urgency::Forced),
          ruffer_(ExpectedRuffer(me, type)) {}

    std::optional<int> Choose() const {
        const int top = held_.Highest();
        if (top <= kTen && !forced_) return LowCard(Honours::Safe);
        if (me_.IsMaster(type_, top)) return hard_ ? PressedWithMaster() : FreeWithMaster();
        return held_.Count() == 1 ? top : LowCard(Honours::Exposed);
    }

private:
    // Whether leading an honour would give a trick away.
    enum class Honours { Safe, Exposed };

    std::optional<int> FreeWithMaster() const {
        const int top = held_.Highest();
        if (me_.HasHonourGap(type_)) {
            const bool partner_fills_gap = me_.partner_hand && (*me_.partner_hand)[type_].Has(top - 1);
            if (partner_fills_gap || ruffer_ == Ruffer::Partner) return LowCard(Honours::Exposed);
            return std::nullopt;
        }
        if (ruffer_ == Ruffer::Opponent) return std::nullopt;
        return ruffer_ == Ruffer::Partner ? LowCard(Honours::Safe) : top;
    }

    std::optional<int> PressedWithMaster() const {
        if (ruffer_ != Ruffer::Nobody) return held_.Lowest();
        // An ace waits for the king, which in a fresh suit is always a gap.
        const bool ace_waits = held_.Has(kAce) && !held_.Has(kKing) && me_.played[type_].Empty() &&
                               held_.Count() < kCashAceLength;
        return ace_waits ? LowCard(Honours::Exposed) : held_.Highest();
    }

    std::optional<int> LowCard(Honours honours) const {
        const bool exposed = honours == Honours::Exposed;
        const Holding low_cards = held_.UpTo(kTen);
        if (low_cards.Empty()) {
            if (!hard_) return std::nullopt;
            return exposed ? held_.Lowest() : held_.Highest();
        }
        if (ruffer_ == Ruffer::Opponent && !exposed) return low_cards.Lowest();
        const int card = ruffer_ == Ruffer::Partner && !exposed ? low_cards.Lowest() : low_cards.Highest();
        if (ruffer_ == Ruffer::Nobody && !forced_ && WastedOnOpenHand(card)) return std::nullopt;
        return card <= kHighestSmallCard ? held_.UpTo(kJack).Highest() : card;
    }

    // A low trump through the open hand is led only to force out its queen or king.
    bool WastedOnOpenHand(int card) const {
        if (!me_.open_hand || type_ != me_.trump || me_.Next() != me_.open_seat) return false;
        const Holding open = (*me_.open_hand)[type_];
        if (held_.Has(kAce) || open.Has(kAce)) return false;
        return open.Above(kJack).Empty() || open.UpTo(kJack).Highest() > card;
    }

    const Outlook& me_;
    int type_;
    Holding held_;
    bool hard_;
    bool forced_;
    Ruffer ruffer_;
};

}  // namespace

std::optional<int> GetMyCardBiggerThan(const Outlook& me, int type, Urgency urgency) {
    return SuitLead(me, type, urgency).Choose();
}

}  // namespace koz::robot
