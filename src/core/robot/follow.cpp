// Which card a robot plays when it holds the led suit.

#include "core/robot/choices.h"

namespace koz::robot {
namespace {

// The choice of a robot that could win the trick as it stands, with seats still to play.
class Contest {
public:
    explicit Contest(const Outlook& me)
        : me_(me),
          led_(me.trick.suit),
          held_(me.hand[led_]),
          played_(me.played[led_]),
          open_(me.open_hand ? (*me.open_hand)[led_] : Holding()),
          highest_(held_.Highest()),
          cheapest_winner_(held_.Above(me.trick.best).Lowest()) {}

    RobotMove Choose() const {
        bool ruff_danger = me_.LaterSeatHasRuffed(led_) && me_.TrumpsSeen() != kSuitSize;
        if (!ruff_danger && me_.open_hand && me_.Next() != me_.declarer) {
            ruff_danger = open_.Empty();
            if (!ruff_danger && me_.Last() == me_.open_seat && highest_ > open_.Highest())
                return Play(highest_);
        }
        if (!me_.IsMaster(led_, highest_)) {
            if (me_.open_hand) return Play(ForcesOutOpenMaster() ? highest_ : cheapest_winner_);
            if (!PartnerLedWithMaster()) return Play(cheapest_winner_);
        }
        if (ruff_danger) return Play(cheapest_winner_);
        if (highest_ != kAce || me_.trick.best == kKing || held_.Has(kKing)) return Play(highest_);
        return AceWithoutKing();
    }

private:
    RobotMove Play(int value) const { return {.suit = led_, .value = value}; }

    bool PartnerLedWithMaster() const {
        return me_.partner_hand && me_.trick.leader == GetMyPartnerId(me_.seat) &&
               me_.HoldsMaster(*me_.partner_hand, led_);
    }

    // With the declarer next and the master in the open hand: whether the robot's best card is well spent.
    bool ForcesOutOpenMaster() const {
        if (me_.Next() != me_.declarer || !me_.HoldsMaster(*me_.open_hand, led_)) return false;
        if (held_.Has(highest_ - 1) || held_.Count() == 2 || held_.Count() + open_.Count() > 5) return true;
        if (!StillOutAbove(highest_, led_, me_.played).Without(open_).Empty()) return false;
        return open_.Above(highest_).Count() > 1 || open_.Count() == 1;
    }

    // Take the ace now, or keep it to catch the king?
    RobotMove AceWithoutKing() const {
        if (OpenHandRuffsSoon()) return Play(kAce);
        const int planned = me_.DuckedBefore() ? kAce : FinesseCard(held_, me_.trick.best);
        const int value = me_.open_hand      ? AceAsDefender(planned)
                          : me_.partner_hand ? AceOnContractSide(planned)
                                             : AceOnItsOwn(planned);
        return {.suit = led_, .value = value, .ducks = true};
    }

    bool OpenHandRuffsSoon() const {
        if (!me_.open_hand || (*me_.open_hand)[me_.trump].Empty()) return false;
        return open_.Empty() || (me_.trick.leader == me_.declarer && open_.Count() == 1);
    }

    int AceOnItsOwn(int planned) const {
        return me_.trick.best > kNine || me_.Last() == me_.declarer ? planned : cheapest_winner_;
    }

    // The ace goes up when the partner is left with one card of a side suit, though never on seat 0's lead.
    int AceOnContractSide(int planned) const {
        const bool partner_is_short = (*me_.partner_hand)[led_].Count() == 1;
        return partner_is_short && led_ != me_.trump && me_.trick.leader != 0 ? kAce : planned;
    }

    int AceAsDefender(int planned) const {
        if (me_.DuckedBefore()) return planned;
        if (me_.Last() == me_.declarer) return open_.Has(kKing) ? planned : kAce;
        if (me_.Last() == me_.open_seat || held_.Count() + played_.Count() > 7) return planned;
        if (me_.Next() == me_.open_seat) return DuckBeforeOpenHand(planned);
        return me_.Next() == me_.declarer ? DuckBeforeDeclarer(planned) : planned;
    }

    int DuckBeforeOpenHand(int planned) const {
        if (!open_.Has(kKing)) {
            if (HoldsQueenAndJack()) return kAce;
            return CardsInSight() > 9 ? planned : cheapest_winner_;
        }
        const bool open_wins_cheaply = open_.UpTo(kJack).Highest() > cheapest_winner_;
        return open_wins_cheaply && open_.Count() + held_.Count() <= 8 ? cheapest_winner_ : kAce;
    }

    int DuckBeforeDeclarer(int planned) const {
        if (open_.Has(kKing)) {
            if (held_.Has(kQueen) || played_.Has(kQueen)) return planned;
            if (held_.Has(kJack) && open_.Has(kQueen)) return kJack;
        } else if (HoldsQueenAndJack()) {
            return kAce;
        }
        return CardsInSight() > 8 ? planned : cheapest_winner_;
    }

    bool HoldsQueenAndJack() const { return held_.Has(kQueen) && held_.Has(kJack); }
    int CardsInSight() const { return held_.Count() + open_.Count() + played_.Count(); }

    const Outlook& me_;
    int led_;
    // The led suit in the robot's hand, among the played cards and in the open hand.
    Holding held_;
    Holding played_;
    Holding open_;
    int highest_;
    int cheapest_winner_;
};

}  // namespace

RobotMove FollowSuit(const Outlook& me) {
    const int led = me.trick.suit;
    const Holding held = me.hand[led];
    const Holding winners = held.Above(me.trick.best);
    // With its bid made, a robot sheds the cards that could win it overtricks later.
    if (me.BidIsMade() || me.hand.Count() == 1) return {led, held.Highest()};
    if (winners.Empty()) return {led, held.Lowest()};
    if (me.SeatsToCome() == 0) return {led, winners.Lowest()};
    return Contest(me).Choose();
}

}  // namespace koz::robot
