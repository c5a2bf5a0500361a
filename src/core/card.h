#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace koz {

// Suits are plain numbers: they travel in card names and room properties.
namespace suit {
inline constexpr int None = 0;
inline constexpr int Clubs = 1;
inline constexpr int Hearts = 2;
inline constexpr int Spades = 3;
inline constexpr int Diamonds = 4;
}  // namespace suit

inline constexpr std::array kSuits{suit::Clubs, suit::Hearts, suit::Spades, suit::Diamonds};

inline constexpr int kTwo = 2;
inline constexpr int kNine = 9;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;

inline constexpr int kSuitSize = 13;
inline constexpr int kDeckSize = 52;

// One card. Within a suit the deck runs ace, two, three, ... king.
struct MyCard {
    int Id = 0;             // deck index; once dealt, the position in the hand
    int Value = 0;          // 2..14
    int IMG = 0;            // deck index, which is also the index of the face
    int Type = suit::None;  // suit
    int UserId = -1;        // owner's seat, counted from 1; -1 until dealt

    static MyCard FromIndex(int deck_index);
    static MyCard Of(int type, int value);

    // The suit's Turkish name.
    QString Name() const;

    bool operator==(const MyCard&) const = default;
};

using Cards = std::vector<MyCard>;

// A dealt card's name on the table and in online moves: "user1_3_14" is seat 1's ace of spades.
QString CardObjectName(int user, int type, int value);
QString CardObjectName(const MyCard& card);
// The card with its owner, or nothing when the text names no card.
std::optional<MyCard> ParseCardObjectName(const QString& name);

bool GetCard(int type, int value, const Cards& cards);
// The card's position in the list, or -1.
int GetCardIndex(const Cards& cards, int value, int type);
int GetCardTotal(int type, const Cards& cards);
// Whether some card is a jack or better.
bool IsFoundBiggerThanTen(const Cards& cards);
// Removes the first card that is equal in every field.
void RemoveUserAllCard(Cards& hand, MyCard card);

}  // namespace koz
