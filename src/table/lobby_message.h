#pragma once

#include <QString>
#include <optional>

// Why a player finds themselves back in the lobby: the codes of `MyStatic::ImportantMessage`.
namespace koz::lobby_message {

inline constexpr int ConnectionLost = 0;
inline constexpr int OutOfCoins = 1;
inline constexpr int NoFreeSeat = 2;
inline constexpr int MissedTwoTurns = 4;
inline constexpr int MissedFivePlays = 5;
inline constexpr int SignInAgain = 6;  // "Kod:877"
inline constexpr int RejoinFailed = 7;
inline constexpr int RoomClosed = 8;
inline constexpr int TurnPassedTwice = 9;
inline constexpr int HandMovedOn = 10;
inline constexpr int ConnectionDropped = 11;  // "Kod:866"
inline constexpr int LostWhileLeaving = 13;   // "Kod:887"
inline constexpr int LostWhileEntering = 14;
inline constexpr int TableBroken = 15;  // What another player wrote left no way to play on.
inline constexpr int RemovedByOwner = 40;
inline constexpr int TooFewCoins = 41;

std::optional<QString> TextOf(int code);
// The code whose text this is.
std::optional<int> CodeOf(const QString& text);

}  // namespace koz::lobby_message
