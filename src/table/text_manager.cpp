/*
 * Writes the game's records into the labels and icons of the seats, the hand counter and the trump
 * icon. The constructor finds the objects by their numbered names, and the other methods reach
 * them by position. Player names go through Literal because the labels take markup, while bids get
 * their colour from tags added here. The colours are kept per position and are read when a line is
 * written, so changing one does not recolour text already shown.
 */
#include "table/text_manager.h"

#include "core/names.h"
#include "engine/markup.h"

namespace koz {
namespace {

constexpr auto kNoTrump = "suits/none";

}  // namespace

TextManager::TextManager(Object& object, int seat_count)
    : Component(object), trump_(Get("Trump")), hand_counter_(Get("CurrentGame")), last_trump_(kNoTrump) {
    // Object names count from 1 and positions from 0, so "User1T" belongs to position 0.
    for (int number = 1; number <= seat_count; ++number) {
        const auto named = [&](const char* pattern) { return &Get(QString(pattern).arg(number)); };
        seats_.push_back({named("User%1T"), named("UserScore%1T"), named("UserIcon%1")});
    }
    InitTextColor();
}

Sprite TextManager::AvatarOf(int seat, int gender) {
    // Female avatars come kMaxSeats after the others: were kMaxSeats 4, seat 1 would have number 1
    // or 5.
    return "avatars/" + QString::number(gender == kFemale ? seat + kMaxSeats : seat);
}

void TextManager::GenerateUserIcon(const std::array<int, kMaxSeats>& genders) {
    for (int seat = 0; seat < std::ssize(seats_); ++seat)
        seats_[seat].avatar->SetSprite(AvatarOf(seat, genders[seat]));
}

void TextManager::ClearText(const Players& players) {
    for (int player = 0; player < std::ssize(players); ++player) {
        // `at` throws when there are more players than the seats given to the constructor.
        seats_.at(player).name->SetText(Literal(players[player].Name));
        SetUserCountText({}, player);
    }
    ClearTrump();
}

// last_trump_ is left alone, so GetTrumpSprite still returns the last suit named after the icon
// has been cleared.
void TextManager::ClearTrump() { trump_.SetSprite(kNoTrump); }

void TextManager::SetCustomUserSplitText(int player, const QString& name) {
    Object& label = *seats_.at(player).name;
    const QStringList parts = label.Text().split('-');
    // A label "A -7" given the name "B" becomes "B -7". Without a dash the whole label is
    // replaced.
    label.SetText(parts.size() > 1 ? Literal(name) + " -" + parts[1] : Literal(name));
}

QString TextManager::Colored(int player, const QString& text) const {
    return "<color=" + GetThinkTextColor(player) + ">" + text + "</color>";
}

void TextManager::SetTricksText(int player, const MyUserStr& record, bool has_bid) {
    const QString tricks = QString::number(record.CurrentWin);
    // A bid of 5 with 3 tricks reads "5/3", with the colour on the 5 alone.
    SetUserCountText(has_bid ? Colored(player, QString::number(record.ThinkWin)) + "/" + tricks : tricks,
                     player);
}

// In Spades each player has a bid to show; in the other variants only the game's owner has.
void TextManager::SetAllUserWinText(const Players& players, int game_owner, Variant variant) {
    for (int player = 0; player < std::ssize(players); ++player)
        SetTricksText(player, players[player], variant == Variant::Spades || player == game_owner);
}

void TextManager::SetCurrentGameCountText(int hands_scored, int total) {
    // The hand being played is the one after those scored, so 2 scored out of 7 shows "3/7".
    hand_counter_.SetText(QString("%1/%2").arg(hands_scored + 1).arg(total));
}

void TextManager::SetTrumpText(int suit) {
    last_trump_ = "suits/" + QString::number(suit);
    trump_.SetSprite(last_trump_);
}

}  // namespace koz
