/*
 * Sets up an online table from the room's properties and hands the player's taps and the session's
 * calls to the members that carry them out. Awake finds the neighbours and reads the rules,
 * keeping a failure in entry_error_. Start prepares the panels, listens for rejoins and refused
 * steps, and only then leaves the room if there was such a failure. After that, deals go to Deal,
 * taps on cards to Play and readiness to the session. Seats translates between seats and screen
 * positions.
 */
#include "online_table/game_controller_online.h"

#include "engine/engine.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/text_manager_online.h"
#include "online_table/ui_manager_online.h"
#include "session/my_server.h"
#include "table/card_properties.h"
#include "table/my_progress_menu.h"
#include "table/table_input.h"
#include "table/table_services.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

constexpr int kRoomNoWinCount = 10;

constexpr int CarouselPageOf(Variant variant) {
    switch (variant) {
        case Variant::Partners: return 3;
        case Variant::ThreeSeats: return 4;
        case Variant::Spades: return 5;
        case Variant::Auction: break;
    }
    // Auction leaves the switch and gets this page, as would a value outside the enum.
    return 2;
}

// The room's own settings, or those of a random room when it lacks one.
Properties RuleKeys(const Properties& room) {
    const QStringList needed{room_key::DealCount, room_key::Hands, room_key::Award, room_key::TrumpRule};
    // The side count is not required: a room with the other four keys is taken as it is.
    if (std::ranges::all_of(needed, [&](const QString& key) { return room.contains(key); })) return room;
    const RoomRules usual;
    // One missing key replaces the hands, award, trump rule and side count together. A room that
    // names its hands but no award thus gets the usual number of hands too. The deal count alone
    // still comes from the room.
    return {{room_key::DealCount, room.value(room_key::DealCount)},
            {room_key::Hands, usual.hands},
            {room_key::Award, usual.award},
            {room_key::TrumpRule, usual.trump_rule},
            {room_key::SideCount, usual.side_count}};
}

}  // namespace

GameControllerOnline::GameControllerOnline(Object& object, MyStatic& statics, Variant variant)
    : GameContext(object, statics, variant) {
    NetWorkUserID = kNoSeat;
}

void GameControllerOnline::Awake() {
    GameContext::Awake();
    Statics.RewardedShowAds = false;
    CMyServer = GetEngine().FindComponent<MyServer>();
    MyRoundTimer = GetComponent<InRoomRoundTimer>();
    MyUIManagerOnline = GetComponent<UIManagerOnline>();
    MyTextManagerOnl = GetComponent<TextManagerOnline>();
    // Only the room deals.
    if (MySwipe) MySwipe->Enabled = false;
    // Outside a room there are no properties to read. The text is only kept here, for Start to act
    // on; an empty one means that the rules were read.
    entry_error_ = CMyServer->Rooms.InRoom() ? ReadRoomRules() : "Oyun girişinde bağlantınız koptu!";
}

// Answers why the room cannot be played in, if that is so.
QString GameControllerOnline::ReadRoomRules() {
    const Properties keys = RuleKeys(CMyServer->CurrentRoom().properties);
    const auto hands = ReadInt(keys, room_key::Hands, 1);
    const auto award = ReadInt(keys, room_key::Award, 0);
    // The bounds keep the cast below between 0 and TrumpLead::Free.
    const auto trump_rule = ReadInt(keys, room_key::TrumpRule, 0, static_cast<int>(TrumpLead::Free));
    if (!hands || !award) return "Bağlantınız Aniden Koparıldı!";
    if (!trump_rule) return "Bağlantınız Aniden Koptu!";

    // Both refusals come before the first write, so a refused room leaves the rules as they were.
    // A deal count that cannot be read becomes 0.
    CustomMyGameCount = ReadInt(keys, room_key::DealCount, 0).value_or(0);
    GameCountsOnlineIhale = *hands;
    MaxRoomAward = *award;
    MyRules.TrumpStyle = static_cast<TrumpLead>(*trump_rule);
    // Without a side count, both room limits keep the values they had.
    if (const auto side_count = ReadInt(keys, room_key::SideCount, 0)) {
        MyRules.RoomLimits.MaxSideCount = *side_count;
        MyRules.RoomLimits.NoWinCount = kRoomNoWinCount;
    }
    return {};
}

void GameControllerOnline::Start() {
    GameContext::Start();
    if (auto* invitation = GetEngine().FindComponent<PendingInvitation>()) invitation->InviteRoomName.clear();
    if (CMyServer->Rooms.InRoom()) CMyServer->CustomRoomName = CMyServer->CurrentRoom().name;
    CMyServer->MyLogSend();
    GetEngine().Settings().SetInt(kCarouselPageKey, CarouselPageOf(MyRules.GameType));

    MyUIManagerOnline->ShowMessagePanelReady("Oturma İşlemi Yapılıyor");
    MyUIManager->HideThinkButton();
    MyUIManager->HideTrumpButtonPanel();
    CP->SetOnlineRules();
    ShowHandCounter();
    Bind("ChoiceTreeButton", [this] { Exchange.SetChangeCardSend(); });
    CMyServer->Rooms.JoinedRoom.Listen(this, [this] { OfferTurnAgain(); });
    CMyServer->Queue.Refused.Listen(this, [this](const XRpcProc&) { OfferTurnAgain(); });

    // An entry error is acted on last, when the panels and listeners above are in place.
    if (entry_error_.isEmpty()) return;
    CMyServer->Exit.LeaveRoom(lobby_message::LostWhileEntering);
    CMyServer->Modal->ErrorMessage(entry_error_);
}

// A move is lost with a dead connection, or when a refused step takes its number. It may be made again.
void GameControllerOnline::OfferTurnAgain() {
    // HandEnd::WaitNewGame clears this flag, so a rejoin between two hands offers no move.
    if (!InitilazeStartNewGame) return;
    Play.TakeBack();
    Bids.Offer();
    Exchange.Offer();
    Play.Offer();
}

bool GameControllerOnline::StartNewGame(const Players&, const QString& deal_string) {
    CardList52 deck;
    // A deal that cannot be read is refused before Apply, so the hand on the table stays
    // unchanged.
    if (!deck.Init(deal_string)) return false;
    Deal.Apply(deck);
    return true;
}

bool GameControllerOnline::SelectCard(Object& card) {
    auto* tapped = card.GetComponent<TableCard>();
    // An object without a TableCard publishes nothing. The click flag is cleared in either case,
    // so the next tap is not held back by this one.
    const bool published = tapped && Play.SelectCard(*tapped);
    isClicked = false;
    return published;
}

void GameControllerOnline::ShowScoreTable() {
    IsShowScoreTable = true;
    MyUIManagerOnline->ShowScoreTable(MyCardMemory.MyScoreTable, AllUsers.AllUser);
}

void GameControllerOnline::HideScoreTable() {
    IsShowScoreTable = false;
    MyUIManager->HideScoreBoard();
}

void GameControllerOnline::ClearCovers() {
    if (IsShowScoreTable) HideScoreTable();
    if (MyAds) MyAds->CloseInterstitial();
    MyUIManagerOnline->HideSeatPanels();
    // Inviting belongs to a table that waits, and the button lies over the bids.
    MyUIManagerOnline->HideInviteFriendButton();
}

void GameControllerOnline::IsReady() {
    // The check comes before the ready call, so a player who is short of coins is never announced
    // as ready. An award still on its way counts towards the fee.
    if (!Result.CanPayEntry()) {
        CMyServer->Exit.LeaveRoom(lobby_message::TooFewCoins);
        CMyServer->Modal->ErrorMessage("Puanınız Yetersiz!");
        return;
    }
    MyUIManagerOnline->HideAllSitDownSlot();
    MyUIManagerOnline->HideReadyButton();
    CMyServer->Match.ImReady();
}

void GameControllerOnline::SitDown(int position) {
    // Taps are ignored until the seats are known, since the screen position is translated through
    // UserStayPosition.
    if (Seats.IsKnown()) CMyServer->Seats.SitDownRoom(Seats.UserStayPosition.at(position));
}

void GameControllerOnline::ShowWaitingSeats() {
    Seats.GenerateStayPosition(CMyServer->SeatOf(CMyServer->Me()), SeatCount());
    MyTextManagerOnl->ClearTextOnline(MyUIManagerOnline->AvailableStayInRoom());
}

void GameControllerOnline::PassTurnTo(int seat) {
    MyUIManagerOnline->ClearAllPlayerTime();
    // This stops the running clock and sets the length of the new turn; the step queue starts it
    // later.
    MyRoundTimer->SetUserQueue(seat);
    MyUIManager->ShowArrow(Seats.PositionOf(seat));
}

void GameControllerOnline::ShowHandCounter() {
    // After three scored hands of a five-hand match the counter is given 3 and 5.
    MyTextManagerOnl->SetCurrentGameCountText(HandsScored(), GameCountsOnlineIhale);
}

}  // namespace koz
