/*
 * Turns a room's properties into a ListedRoom and writes that into a row's card. Read rejects
 * rooms whose settings are unusable, so FillRoomRow can look up the rule's name without checking
 * again; Refusal compares the result with the client's version and the player's coins.
 */
#include "lobby/room_row.h"

#include "core/coin_text.h"
#include "engine/markup.h"
#include "lobby/main_menu_online.h"
#include "services/login_params.h"
#include "session/room_schema.h"

namespace koz {
namespace {

// Indexed by trump_rule. Its size also sets the upper bound in Read, 2 for three names, which is
// what keeps the at() in FillRoomRow from throwing.
constexpr std::array kTrumpRuleNames{"Koz: Kesilmeli", "Koz: A,K,Q", "Koz: Hemen"};

void FillSeat(Object& place, const ListedRoom::Seat& seat, MainMenuOnline& menu) {
    const bool taken = !seat.holder.isEmpty();
    Object& picture = place.Get("RankUserPhoto");
    picture.SetActive(taken);
    // Names come from other players, so they pass through Literal; the text for a free seat is
    // fixed.
    place.Get("RoomListUserName").SetText(taken ? Literal(seat.name) : "Boş");
    if (taken && !seat.name.contains(kGuestWord)) menu.LoadPhotoFacebook(picture, seat.holder, seat.picture);
}

QString SideCountText(int side_count) {
    return side_count == 0 ? "Yan Batmaz" : QString("Yan Batar <color=red>+%1</color>").arg(side_count);
}

}  // namespace

std::optional<ListedRoom> ListedRoom::Read(const RoomInfo& room, Variant variant) {
    const Properties& keys = room.properties;
    const auto hands = ReadInt(keys, room_key::Hands, 1);
    const auto trump_rule = ReadInt(keys, room_key::TrumpRule, 0, kTrumpRuleNames.size() - 1);
    const auto award = ReadInt(keys, room_key::Award, 0);
    const auto side_count = variant == Variant::Spades ? ReadInt(keys, room_key::SideCount, 0) : 0;
    // A room without a version counts as version 0, but one whose version is present and
    // unreadable is rejected.
    const auto version = keys.contains(room_key::Version) ? ReadInt(keys, room_key::Version) : 0;
    if (!hands || !trump_rule || !award || !side_count || !version) return std::nullopt;

    // Not required: a missing or unreadable chat setting means no chat.
    const int chat = ReadInt(keys, room_key::Chat).value_or(0);
    ListedRoom listed{variant, {*hands, *trump_rule, *award, *side_count, chat}, *version};
    for (int seat = 1; seat <= InfoOf(variant).seats; ++seat) {
        listed.seats.push_back({ReadText(keys, room_key::SeatHolder(seat)),
                                ReadText(keys, room_key::SeatName(seat)),
                                ReadText(keys, room_key::SeatPhoto(seat))});
    }
    return listed;
}

QString ListedRoom::Refusal(std::int64_t balance) const {
    const int fee = GetMyEntryScore(rules.award);
    // Checked before the coins, so a player who fails both is told to update. A balance equal to
    // the fee is enough.
    if (version > kRoomVersion) return "Bu odaya girebilmek için güncelleme almanız gerekli!";
    if (balance < fee) return "Bu odaya girebilmek için " + FormatCoins(fee) + " puan gerekli!";
    return {};
}

void FillRoomRow(Object& row, const ListedRoom& room, MainMenuOnline& menu) {
    const RoomRules& rules = room.rules;
    row.Get("RoomHandCountText").SetText(QString::number(rules.hands) + " El");
    row.Get("RoomWinCount").SetText(FormatCoins(rules.award));
    row.Get("RoomTrumpType").SetText(kTrumpRuleNames.at(rules.trump_rule));
    row.Get("RoomEntranceCoin").SetText("M:" + FormatCoins(GetMyEntryScore(rules.award)));
    row.Get("ChatAllowed").SetActive(rules.chat != 0);
    if (room.variant == Variant::Spades) row.Get("RoomSideCount").SetText(SideCountText(rules.side_count));

    // Walks all the places in the card, not just the seats: a room with two seats fills RoomUser1
    // and RoomUser2 and hides the rest.
    for (int index = 0; index < kMaxSeats; ++index) {
        Object& place = row.Get("RoomUser" + QString::number(index + 1));
        if (index < std::ssize(room.seats)) {
            FillSeat(place, room.seats[index], menu);
        } else {
            place.Hide();
        }
    }
}

}  // namespace koz
