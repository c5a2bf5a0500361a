/*
 * Lays one hand of the contract side open once the trump is known, and lets the local player step
 * in for a bid winner who is gone. `PartnerOpenCard` decides whose hand opens, and both it and
 * `TakeOver` go through `Open`, which swaps the seat's avatar, timer bar and chat box for the
 * hand. `TakeOver` may come in the middle of a trick, so it also puts the cards already played
 * back in their places. `IsPartnerOpenCard` on the table records that the local player plays two
 * hands.
 */
#include "online_table/partner_hand.h"

#include "online_table/game_controller_online.h"
#include "online_table/text_manager_online.h"
#include "online_table/ui_manager_online.h"
#include "table/card_properties.h"
#include "table/hand_layout.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

constexpr double kOpenTopDivisor = 2.2;

}  // namespace

void PartnerHand::PartnerOpenCard() {
    Rules& rules = table_.MyRules;
    const int winner = rules.RealGameOwnerOnlineId;
    rules.ShowOnlineOwnerCounterId = rules.RealGameOwner;
    // Anyone but the winner's partner sees that partner's hand open, and the flag is set just for
    // the winner. The partner opens nothing, unless a robot holds the winning seat.
    if (GetMyPartnerId(winner) != table_.MySeat()) {
        table_.IsPartnerOpenCard = winner == table_.MySeat();
        Open(GetMyPartnerId(winner));
    } else if (table_.MyCardMemory.UserTypeList[winner] == SeatKind::Robot) {
        TakeOver();
    }
}

void PartnerHand::TakeOver() {
    // The flag doubles as a guard: a second call finds it set and changes nothing.
    if (std::exchange(table_.IsPartnerOpenCard, true)) return;
    Rules& rules = table_.MyRules;
    table_.MyUIManagerOnline->ShowUserNotfiyPanel("Eşiniz yok veya çıktı! Yerine siz oynacaksınız.");
    rules.ShowOnlineOwnerCounterId = rules.GameOwner;
    TextManagerOnline& texts = *table_.MyTextManagerOnl;
    texts.SetTricksText(rules.GameOwner, table_.At(rules.GameOwner), true);
    texts.SetTricksText(rules.RealGameOwner, table_.At(rules.RealGameOwner), false);
    Open(rules.RealGameOwnerOnlineId);
    KeepTrickInPlace(rules.RealGameOwnerOnlineId);
}

void PartnerHand::Open(int seat) {
    const int position = table_.Seats.PositionOf(seat);
    table_.UserCard->OpenHand(seat, kOpenTopDivisor);
    table_.UserCard->GetMyUser(seat).SetScale(kSmallCardScale);
    table_.MyUIManager->SetHideObj(position + 1);
    table_.MyUIManagerOnline->ShowPartnerTime(position);
    table_.MyTextManagerOnl->ChangeChatUserBoxForPartner(position);
}

// The cards that a seat has played still hang under its hand, and would come onto the screen with it.
void PartnerHand::KeepTrickInPlace(int seat) {
    const CardProperties& spots = *table_.CP;
    const Cards& played = table_.MyCardMemory.ThrowCardList;
    // With 10 cards played and 2 in the trick this starts at -8, so the first eight cards belong
    // to earlier tricks and the last two get places 0 and 1.
    int place = table_.MyRules.ThrowCard - static_cast<int>(played.size());  // Below 0 in earlier tricks.
    for (const MyCard& card : played) {
        Object& object = table_.UserCard->CardOf(card)->GetObject();
        const int owner = card.UserId - 1;
        if (place >= 0) {
            const bool fan = spots.ThrowMode == CardProperties::Mode::Fan;
            object.KillTweens();
            // `Open` has already shrunk this seat's hand, and its cards shrink with it. They take
            // 1 here and the others the small scale, so that the trick looks even.
            object.SetScale((owner == seat ? 1 : kSmallCardScale) * spots.TrickScale());
            object.SetWorldAngle(spots.zRot.at(place));
            object.SetWorldPosition(spots.zPos.at(fan ? place : table_.Seats.PositionOf(owner)));
        } else if (owner == seat) {
            object.Hide();
        }
        ++place;
    }
}

void PartnerHand::Close() {
    table_.MyUIManager->ShowAllUserTab();
    table_.MyUIManagerOnline->ReCreatePartnerTime();
    table_.MyTextManagerOnl->ReturnChatUserBoxForPartner();
}

}  // namespace koz
