#pragma once

#include <bit>
#include <cstdint>

#include "core/card.h"

namespace koz {

// The values held in one suit, one bit each. Where there is no such card, a query for a value answers 0.
class Holding {
public:
    constexpr Holding() = default;

    // The values from `low` to `high`, both included.
    static constexpr Holding Range(int low, int high) {
        return Holding(kWholeSuit).Above(low - 1).UpTo(high);
    }

    constexpr bool Empty() const { return bits_ == 0; }
    constexpr int Count() const { return std::popcount(bits_); }
    constexpr bool Has(int value) const { return ((bits_ >> value) & 1U) != 0; }
    constexpr bool HasAll(Holding other) const { return other.Without(*this).Empty(); }
    constexpr int Highest() const { return Empty() ? 0 : static_cast<int>(std::bit_width(bits_)) - 1; }
    constexpr int Lowest() const { return Empty() ? 0 : std::countr_zero(bits_); }

    constexpr Holding Above(int value) const { return Without(UpTo(value)); }
    constexpr Holding UpTo(int value) const {
        return value >= kAce ? *this : Holding(bits_ & ((2U << value) - 1));
    }
    constexpr Holding Without(Holding other) const { return Holding(bits_ & ~other.bits_); }

    // Ace, king, queen and jack as four bits, the ace first: 0b1010 is ace and queen.
    constexpr int Honours() const { return bits_ >> kJack; }

    constexpr void Add(int value) { bits_ |= 1U << value; }
    constexpr void Remove(int value) { bits_ &= ~(1U << value); }

private:
    static constexpr unsigned kWholeSuit = ((1U << kSuitSize) - 1) << kTwo;

    constexpr explicit Holding(unsigned bits) : bits_(bits) {}

    std::uint16_t bits_ = 0;
};

// Cards without order or owner, for quick questions about a hand or about what has been played.
class CardSet {
public:
    CardSet() = default;
    explicit CardSet(const Cards& cards) {
        for (const MyCard& card : cards) suits_[card.Type].Add(card.Value);
    }

    Holding operator[](int type) const { return suits_[type]; }
    Holding& operator[](int type) { return suits_[type]; }

    int Count() const {
        int count = 0;
        for (const Holding holding : suits_) count += holding.Count();
        return count;
    }

private:
    std::array<Holding, kSuits.size() + 1> suits_;  // by suit; suit::None stays empty
};

// A set of suits.
class SuitSet {
public:
    constexpr bool Has(int type) const { return ((bits_ >> type) & 1U) != 0; }
    constexpr void Add(int type) { bits_ |= 1U << type; }

    bool operator==(const SuitSet&) const = default;

private:
    std::uint8_t bits_ = 0;
};

// The cards of the suit above `value` that have not been played.
inline Holding StillOutAbove(int value, int type, const CardSet& played) {
    return Holding::Range(value + 1, kAce).Without(played[type]);
}

// Whether the card is a master: every higher card of its suit has been played. Value 0, no card, never is.
inline bool IsBestBig(int value, int type, const CardSet& played) {
    return value > 0 && StillOutAbove(value, type, played).Empty();
}

// Whether the hand holds a card of the suit above `value`.
inline bool HasBig(int value, int type, const CardSet& hand) { return hand[type].Highest() > value; }

// Whether the hand holds nothing but trumps.
inline bool ForceTrumpCard(const CardSet& hand, int trump) { return hand[trump].Count() == hand.Count(); }

inline bool IsFoundAKQ(const CardSet& hand, int trump) {
    return hand[trump].HasAll(Holding::Range(kQueen, kAce));
}

}  // namespace koz
