/*
 * Collects the rules of a custom room and sends them to the server. Opening the form fills it from
 * stored settings and runs OnInputValueChange, which keeps the dependent fields and the prize text
 * in step with the variant and award. The create button checks the award, stores the choices,
 * locks the form and sends the request. Showing and hiding also switch the lobby's game buttons
 * off and on, so the two belong in pairs.
 */
#include "lobby/create_room_form.h"

#include "core/variant.h"
#include "engine/engine.h"
#include "lobby/main_menu_online.h"
#include "lobby/room_award.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr auto kStoredAward = "history_award";
constexpr auto kStoredChat = "history_chat";
constexpr auto kFirstAward = "2600";
constexpr int kChatClosed = 1;
constexpr double kShortPrizeHeight = 42;
constexpr double kTallPrizeHeight = 85;

// In the order of their dropdowns.
constexpr std::array kGameTypes{Variant::Auction, Variant::Partners, Variant::ThreeSeats, Variant::Spades};
// Indexed by the dropdown, so both need the same order: index 2 gives 7 hands.
constexpr std::array kHandCounts{3, 5, 7, 9, 11, 13};

}  // namespace

CreateRoomForm::CreateRoomForm(MainMenuOnline& menu, Object& root)
    : menu_(menu),
      panel_(root.Get("CreateRoomPanelView")),
      award_(panel_.Get("AwardField")),
      game_type_(panel_.Get("GameTypeField")),
      trump_(panel_.Get("TrumpStyleField")),
      chat_(panel_.Get("ChatTypeField")),
      create_(panel_.Get("CreateRoomProccButton")),
      close_(panel_.Get("CloseCreateRoomPanel")) {
    award_.OnChange(&menu, [this] { OnInputValueChange(); });
    game_type_.OnChange(&menu, [this] { OnInputValueChange(); });
    create_.OnClick(&menu, [this] { CreateCustomRoomProccess(); });
    close_.OnClick(&menu, [this] { HideCreateRoomView(); });
}

void CreateRoomForm::ShowCreateRoomView(Variant variant) {
    menu_.Server.SetListeners(true);
    menu_.SetAllButtonGame(false);
    panel_.Show();
    // A room request leaves the buttons locked, so each opening unlocks them.
    SetLocked(false);

    const StoredSettings& settings = menu_.GetEngine().Settings();
    // The variant must be one of kGameTypes. For any other, find returns the end and the index
    // would be 4, one past the last entry.
    game_type_.SetIndex(static_cast<int>(std::ranges::find(kGameTypes, variant) - kGameTypes.begin()));
    // Any stored value other than kChatClosed selects the first entry.
    chat_.SetIndex(settings.GetInt(kStoredChat) == kChatClosed ? kChatClosed : 0);
    award_.SetText(settings.GetString(kStoredAward, kFirstAward));
    OnInputValueChange();  // Also when nothing has changed since the last time.
}

void CreateRoomForm::HideCreateRoomView() {
    menu_.SetAllButtonGame(true);
    panel_.Hide();
}

bool CreateRoomForm::IsShown() const { return panel_.IsActive(); }

void CreateRoomForm::SetLocked(bool locked) {
    create_.SetInteractable(!locked);
    close_.SetInteractable(!locked);
}

// at() throws if the dropdown has no valid selection, since an index of -1 turns into a huge
// unsigned one.
Variant CreateRoomForm::ChosenVariant() const { return kGameTypes.at(game_type_.Index()); }

void CreateRoomForm::OnInputValueChange() {
    const Variant variant = ChosenVariant();
    panel_.Get("MaxSidePanel").SetActive(variant == Variant::Spades);
    // The trump rule follows from the variant and is set again on each change, including an edit
    // of the award.
    trump_.SetIndex(static_cast<int>(variant == Variant::Partners ? TrumpLead::Free : TrumpLead::AfterRuff));

    const QString text = TidyAwardText(award_.Text());
    award_.SetText(text);
    // With no number to work from, the previous prize text stays while the player types a new
    // award.
    if (text.isEmpty()) return;
    Object& prizes = panel_.Get("AwardInfo");
    prizes.SetText(PrizeText(TypedAward(text), variant));
    // The height goes to the text's parent, which is lower for Spades than for the other variants.
    prizes.Parent()->Set("height", variant == Variant::Spades ? kShortPrizeHeight : kTallPrizeHeight);
}

void CreateRoomForm::CreateCustomRoomProccess() {
    const Variant variant = ChosenVariant();
    const QString award = award_.Text();
    RoomRules rules{.hands = kHandCounts.at(panel_.Get("GameCountField").Index()),
                    .trump_rule = trump_.Index(),
                    .chat = chat_.Index()};
    // Checked before anything is stored or locked, so after a refusal the player can correct the
    // award, and the refused one is not remembered.
    const QString refusal = AwardRefusal(award, rules.hands, menu_.Statics.Coin);
    if (!refusal.isEmpty()) return menu_.Modal.ErrorMessage(refusal);
    // The text is turned into a number after AwardRefusal has accepted it.
    rules.award = static_cast<int>(TypedAward(award));
    // For the other variants side_count keeps the default of RoomRules.
    if (variant == Variant::Spades) rules.side_count = panel_.Get("GSideCount").Index();

    StoredSettings& settings = menu_.GetEngine().Settings();
    settings.SetString(kStoredAward, award);
    settings.SetInt(kStoredChat, rules.chat);
    menu_.Modal.RestartBar(150, 3, "Oda Açılıyor", BarTag::CreateRoom);
    // Locked before the request goes out, so a second click cannot ask for another room.
    SetLocked(true);
    menu_.Server.Matching.CreateRoomCustom(variant, rules);
}

}  // namespace koz
