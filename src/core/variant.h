#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace koz {

// The numbers are the game type as rooms and logs carry it.
enum class Variant {
    Spades = 1,      // "KozMaca": spades are trump and every seat is scored on its own bid
    Partners = 2,    // "Esli": two sides; the bid winner's partner lays its hand open
    ThreeSeats = 3,  // "Gommeli": the bid winner exchanges four cards with the undealt ones
    Auction = 4,     // "Ihale": the bid winner names the trump and must make the bid
};

// When a trump may lead a trick. The numbers are those of the stored settings and of rooms.
enum class TrumpLead {
    AfterRuff = 0,     // "Koz Kesmeli": once a trump has been played, or from a hand of only trumps
    AceKingQueen = 1,  // "A-K-Q Olmalı": also from a hand with the three top trumps
    Free = 2,          // "Herkes": at any time
};

// The fixed numbers of a variant.
struct VariantInfo {
    Variant variant;
    std::string_view name;  // also the name of its offline table scene
    int seats;
    int hand_size;
    int min_win;  // a bid must exceed this to take the contract
};

inline constexpr std::array kVariants{
    VariantInfo{Variant::Spades, "KozMaca", 4, 13, 0},
    VariantInfo{Variant::Partners, "Esli", 4, 13, 7},
    VariantInfo{Variant::ThreeSeats, "Gommeli", 3, 16, 7},
    VariantInfo{Variant::Auction, "Ihale", 4, 13, 4},
};

// Cards that the bid winner of the three-seat variant exchanges.
inline constexpr int kExchangeSize = 4;

constexpr const VariantInfo& InfoOf(Variant variant) { return kVariants.at(static_cast<int>(variant) - 1); }

constexpr std::optional<Variant> VariantNamed(std::string_view name) {
    for (const VariantInfo& info : kVariants) {
        if (info.name == name) return info.variant;
    }
    return std::nullopt;
}

}  // namespace koz
