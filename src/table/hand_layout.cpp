/*
 * Keeps an object for each card in the players' hands and decides where it lies. A hand is built
 * as a root with two rows, and each of its cards gets a home; the local hand is then fanned out to
 * those homes, while other hands wait stacked out of sight until they are opened. Homes are only
 * stored values, so they must be assigned before a move is started. The card list in the game
 * state says which cards a hand has, and the record of each hand carries its row counts, open flag
 * and fit from one step to the next.
 */
#include "table/hand_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "table/card_properties.h"
#include "table/game_context.h"
#include "table/my_do_tween.h"

namespace koz {
namespace {

constexpr auto kCardTag = "MyCardTag";
constexpr double kHeight = kCardSize.height();
constexpr double kDealSeconds = 1;
constexpr double kOpenSeconds = 0.3;
constexpr int kFrontRowOrder = 31;

constexpr double kOtherHandsMargin = 0.2;
constexpr double kLongestSideHand = 2.7;  // Either way from its middle: it must fit between the corner icons.
constexpr double kFrontRowHeight = kHeight / 1.88;
// Index 0 is the back row, which lies further in. A side hand writes these heights into its cards'
// homes, whereas the bottom and top hands move their row objects instead.
constexpr std::array kSideRowHeights{kHeight, kHeight / 1.6};
constexpr double kTableCentreY = 2;
constexpr double kOpenTopHeadroom = 2.95;  // Down from the screen's top: the cards, and their seat's name.
constexpr double kOpenTopFanY = 0.9;
constexpr double kNullCardStep = 0.3;

constexpr double kLocalHandLift = 0.2;
constexpr double kTopHandInset = 0.1;
constexpr double kTopStackLift = 0.3;  // Far enough out that neither an edge nor a shadow shows.
constexpr double kSideHandOutset = 1.5 * kHeight;
constexpr double kSideStackShift = 1.7;  // Level with the seat, from where a played card flies in.

// An open hand at the side comes in to its hidden x divided by one of these.
constexpr double kOpenSideDivisor = 1.58;
constexpr double kOlderOpenSideDivisor = 1.55;
constexpr double kOpenFrontRowNudge = 0.04;

// An open hand at the side lies on its back and is scaled down as a whole. From its root inwards, in the
// hand's own units, its back row ends this far in and its front row begins this far in.
constexpr double kSideHandInner = kSideRowHeights[0] + kHeight / 2;
constexpr double kSideHandOuter = kSideRowHeights[1] - kHeight / 2;
constexpr double kOpenSideScale = kSmallCardScale;
// Its cards shrink towards its inner end until the front row ends at the screen's edge, but no further
// than keeps the back row's strip a touch target wide; then the hand moves in.
constexpr double kSmallestOpenSideFit = 0.8;
constexpr double kOpenSideMargin = 0.08;

// `root` and `inner` are distances without a sign, so one result serves both sides and the callers
// add the sign.
struct SidePlace {
    double root = 0;  // How far out from the middle the hand's root lies.
    double fit = 1;
    double inner = 0;  // How far out its inner end lies.
};

// Beside the newer spots of a trick.
SidePlace OpenSidePlace(double screen_edge) {
    const double edge = screen_edge - kOpenSideMargin;
    const double width = kSideHandInner - kSideHandOuter;
    SidePlace place{.root = (screen_edge + kSideHandOutset) / kOpenSideDivisor};
    // In card heights, the inner end stays 1.5 from the root and the outer end lies at 1.5 - 1.375
    // * fit: 0.125 at full size, 0.4 at a fit of 0.8. This solves for the fit that puts the outer
    // end exactly on `edge`.
    place.fit = std::clamp((kSideHandInner - (place.root - edge) / kOpenSideScale) / width,
                           kSmallestOpenSideFit, 1.0);
    // Matters when the fit was held at its minimum: the outer end would still pass the edge, so
    // the root comes in by the rest. A hand that fits at full size keeps its root.
    place.root = std::min(place.root, edge + kOpenSideScale * (kSideHandInner - width * place.fit));
    place.inner = place.root - kOpenSideScale * kSideHandInner;
    return place;
}

}  // namespace

QString NullCardName(int number) { return "Null" + QString::number(number); }

GetUserCard::GetUserCard(Object& object, int slot_one) : Component(object), slot_one_(slot_one) {}

void GetUserCard::Awake() { table_ = GetComponent<GameContext>(); }

// The last position is the left one whatever the number of seats. With four seats, positions 0 to
// 3 are bottom, right, top, left; with three, position 2 is left instead of top.
GetUserCard::Side GetUserCard::SideOf(int seat) const {
    const int position = table_->State().PositionOf(seat);
    return position == table_->MyRules.TotalUserCount - 1 ? Side::Left : Side(position);
}

// Sorts a copy, so the order of the list in the game state stays as it is.
Cards GetUserCard::SortedCards(int seat) const {
    Cards cards = table_->AllUsers.AllUser.at(seat).UserCardList;
    std::ranges::sort(cards, {}, [](const MyCard& card) { return std::pair(card.Type, card.Value); });
    return cards;
}

// The entry counts only while its object lives and still bears the card's owner. A card that has
// changed hands is therefore not found until its new hand is built.
TableCard* GetUserCard::CardOf(const MyCard& card) const {
    TableCard* found = cards_.at(card.IMG);
    return found && !found->IsDestroyed() && found->User == card.UserId ? found : nullptr;
}

TableCard* GetUserCard::CardNamed(const QString& name) const {
    const std::optional<MyCard> card = ParseCardObjectName(name);
    return card ? CardOf(*card) : nullptr;
}

// Follows the list in the game state: once a card is off that list it no longer belongs to the
// hand, even if its object still exists.
std::vector<TableCard*> GetUserCard::HandOf(int seat) const {
    std::vector<TableCard*> hand;
    for (const MyCard& card : SortedCards(seat)) {
        if (TableCard* found = CardOf(card)) hand.push_back(found);
    }
    return hand;
}

bool GetUserCard::IsOnScreen(int seat) const { return hands_.at(seat).open || SideOf(seat) == Side::Bottom; }

// A rebuilt hand is closed again, because CreateHand writes a fresh record with `open` false and
// `fit` 1. The fan at the end is for the local seat, even when another seat was rebuilt.
void GetUserCard::CardGeneratePos(int seat, bool begin_sound) {
    if (seat == kEverySeat) {
        DeleteAllUser();
        table_->CP->ThrowModeGenerate();
        table_->CP->GameCardPosGenerate(table_->MyRules.TotalUserCount);
        for (int each = 0; each < table_->MyRules.TotalUserCount; ++each) CreateHand(each);
    } else {
        CreateHand(seat);
    }
    ReFirstPos(table_->State().local_seat, kDealSeconds, begin_sound);
}

// Clears the records along with the objects, so GetMyUser must not be asked for a seat again
// before CreateHand has given it a root.
void GetUserCard::DeleteAllUser() {
    for (const Hand& hand : std::exchange(hands_, {})) {
        if (hand.root) hand.root->Destroy();
    }
}

Object& GetUserCard::CreateCard(const QString& name, const Sprite& face, int order, Object* parent) {
    Object& object = GetEngine().Create(name, parent);
    object.SetWorldSprite({.sprite = face, .size = kCardSize, .order = order, .shadow = true});
    auto& motion = object.Add<MyDoTween>(*table_->CP, table_->Statics);
    if (table_->MyRules.TotalUserCount < kMaxSeats) motion.SetUserPos();
    return object;
}

void GetUserCard::CreateHand(int seat) {
    Hand& hand = hands_.at(seat);
    if (hand.root) hand.root->Destroy();
    const Cards cards = SortedCards(seat);
    const int size = std::ssize(cards);
    // A short hand fills the first row before the second: with `slot_one_` 7, thirteen cards give
    // rows of 7 and 6, five cards give 5 and 0.
    const int first_row = std::min(slot_one_, size);
    Object& root = GetEngine().Create("User" + QString::number(seat + 1));
    hand = {.root = &root,
            .rows = {&GetEngine().Create("Slot1", &root), &GetEngine().Create("Slot2", &root)},
            .counts = {first_row, size - first_row}};

    for (int i = 0; i < size; ++i) {
        const MyCard& card = cards[i];
        const int row = i < first_row ? 0 : 1;
        // Front-row cards must be drawn over the back row. With rows of 7 and 6 the back row gets
        // orders 8 to 14 and the front row 38 to 43.
        const int order = i + (row == 0 ? first_row + 1 : kFrontRowOrder);
        Object& object =
            CreateCard(CardObjectName(card), table_->AllCardImg[card.IMG], order, hand.rows[row]);
        object.SetTag(kCardTag);
        cards_.at(card.IMG) = &object.Add<TableCard>(card, *object.GetComponent<MyDoTween>());
        // AssignHomes and LeaveRow pick the row count by this, so it has to name the row that the
        // card was counted in.
        cards_[card.IMG]->Slot = row;
    }
    AssignHomes(seat);
    PlaceHand(seat);
}

// The local cards are only scaled here and wait for ReFirstPos to move them; the cards of other
// seats are stacked on one point per row.
void GetUserCard::PlaceHand(int seat) {
    const Hand& hand = hands_[seat];
    const QPointF corner = GetEngine().GetScreen().TopRight();
    const Side side = SideOf(seat);
    if (side == Side::Bottom) {
        const double scale = table_->Statics.CardViewScale;
        const double lift = GetEngine().Get("TableHud").Read("handLift").toDouble();
        // Makes up for cards scaled about their centres: nothing at scale 1, a tenth of a card
        // height downwards at 1.2. `handLift` is read once per placing, so a later change shows
        // only when the hand is made anew.
        hand.root->SetPosition({0, -corner.y() + kHeight * (1 - scale) / 2 + kLocalHandLift + lift});
        hand.rows[0]->SetPosition({0, kHeight});
        hand.rows[1]->SetPosition({0, kFrontRowHeight * (2 - scale)});
        for (TableCard* card : HandOf(seat)) card->GetObject().SetScale(scale);
    } else if (side == Side::Top) {
        hand.root->SetPosition({0, corner.y() - kTopHandInset});
        hand.rows[0]->SetPosition({0, kHeight});
        hand.rows[1]->SetPosition({0, kFrontRowHeight});
        // The front row's lower end then lies 1/1.88 - 1/2 of a card height, plus 0.3, less the
        // inset of 0.1, above the screen's top: a little over 0.2.
        for (TableCard* card : HandOf(seat)) card->GetObject().SetPosition({0, kTopStackLift});
    } else {
        const int outwards = side == Side::Right ? 1 : -1;
        // Turned this way, the hand's own upward axis points to the middle of the table on either
        // side.
        hand.root->SetAngle(90 * outwards);
        hand.root->SetPosition({(corner.x() + kSideHandOutset) * outwards, 0});
        // The two roots are turned opposite ways, so the shift changes its sign to put both stacks
        // above the middle.
        for (TableCard* card : HandOf(seat))
            card->GetObject().SetPosition({kSideStackShift * outwards, kHeight / 2});
    }
}

void GetUserCard::AssignHomes(int seat) {
    const Side side = SideOf(seat);
    const bool local = side == Side::Bottom;
    const double width = kCardSize.width() * (local ? table_->Statics.CardViewScale : 1);
    const bool sideways = side == Side::Right || side == Side::Left;
    double edge = GetEngine().GetScreen().TopRight().x() - (local ? 0 : kOtherHandsMargin);
    if (sideways) edge = std::min(edge, kLongestSideHand);
    std::array<int, 2> placed{};
    for (TableCard* card : HandOf(seat)) {
        const int row = card->Slot;
        // The count must equal the number of the row's cards in HandOf, or the fan is spaced for
        // the wrong number.
        FanPose home = PoseInFan(placed[row]++, hands_[seat].counts[row], width, edge);
        if (sideways) {
            const double fit = hands_[seat].fit;
            // Shrinks towards the inner end at 1.5 card heights. At a fit of 0.8 the back row
            // moves from 1 to 1.1 and the front row from 0.625 to 0.8. The fan's height and angle
            // are dropped: side rows are straight.
            home = {
                {home.position.x() * fit, kSideHandInner - (kSideHandInner - kSideRowHeights[row]) * fit}};
        }
        card->FirstPos = home.position;
        card->FirstRotation = home.angle;
    }
}

// Uses the homes as AssignHomes last stored them and works out nothing itself.
void GetUserCard::ReFirstPos(int seat, double seconds, bool begin_sound) {
    if (begin_sound) table_->CP->ShuffleCard();
    for (TableCard* card : HandOf(seat)) {
        // An older, slower motion would outlast this one and end at a stale home.
        card->Motion.MyKill();
        card->Motion.MyTweenRotateCustomStart(card->FirstRotation, seconds);
        card->Motion.MyTweenCustomStartLocalNoSound(card->FirstPos, seconds);
    }
}

// Call it once per played card and before ReTransform. Cards never change rows, so 7 and 6 become
// 7 and 5 after a play from the front row.
void GetUserCard::LeaveRow(const TableCard& card) { --hands_.at(card.Seat()).counts.at(card.Slot); }

void GetUserCard::ReTransform(int seat, double seconds) {
    // A hidden hand stays stacked. Its counts still go down through LeaveRow, so OpenHand later
    // spaces the right number of cards.
    if (!IsOnScreen(seat)) return;
    AssignHomes(seat);
    ReFirstPos(seat, seconds, false);
}

void GetUserCard::OpenHand(int seat, double top_divisor) {
    Hand& hand = hands_.at(seat);
    // Also stops a second opening, which would divide the already opened position again and bring
    // the hand in too far.
    if (IsOnScreen(seat)) return;
    hand.open = true;
    const bool newer_side = SideOf(seat) != Side::Top && table_->Statics.NewThrowPosition;
    const SidePlace place = OpenSidePlace(GetEngine().GetScreen().TopRight().x());
    if (newer_side) {
        // Must be set before AssignHomes, which scales the homes by it; the cards themselves take
        // the same scale.
        hand.fit = place.fit;
        for (TableCard* card : HandOf(seat)) card->GetObject().SetScale(hand.fit);
    }
    AssignHomes(seat);
    ReFirstPos(seat, kOpenSeconds, true);
    MakeRoomForOpenHand(table_->State().PositionOf(seat));

    const QPointF hidden = hand.root->Position();
    if (SideOf(seat) == Side::Top) {
        const double highest = GetEngine().GetScreen().TopRight().y() - kOpenTopHeadroom;
        // The lower of the two wins. With the screen's top at 5 the hidden y is 4.9: a divisor of
        // 1.4 gives 3.5, but the headroom allows only 2.05.
        hand.root->SetPosition({hidden.x(), std::min(hidden.y() / top_divisor, highest)});
    } else if (newer_side) {
        hand.root->SetPosition({std::copysign(place.root, hidden.x()), kTableCentreY});
        // Moves the front row inwards in world coordinates, since the row's own axes are turned
        // with the root.
        hand.rows[1]->SetWorldPosition(hand.rows[1]->WorldPosition() -
                                       QPointF(std::copysign(kOpenFrontRowNudge, hidden.x()), 0));
    } else {
        hand.root->SetPosition({hidden.x() / kOlderOpenSideDivisor, kTableCentreY});
    }
}

// Takes a position counted from the local seat, not a seat number. The height of the spots changes
// in both trick layouts, the side spots only in the newer one.
void GetUserCard::MakeRoomForOpenHand(int position) {
    CardProperties& spots = *table_->CP;
    const Side side = Side(position);
    if (side == Side::Top) spots.SetCP_Y(kOpenTopFanY);
    if (!table_->Statics.NewThrowPosition) return;
    const double inner = OpenSidePlace(GetEngine().GetScreen().TopRight().x()).inner;
    if (side == Side::Right) spots.SetCP_XP2(inner);
    if (side == Side::Left) spots.SetCP_XP4(-inner);
}

// Gets neither a TableCard nor the tag, so CardOf and ChangeAllCardImage pass it by.
Object& GetUserCard::AddCard(const MyCard& card, int sort) {
    Object& object = CreateCard(CardObjectName(card), table_->AllCardImg[card.IMG], sort + 1, nullptr);
    // Set before the parent, as these are table coordinates. With the default values, four cards
    // run from -0.7 to 0.701, even about the middle.
    object.SetPosition({ExchangeLeft + (sort - 1) * ExchangeStep, kTableCentreY});
    object.SetParent(GetMyUser(card.UserId - 1));
    return object;
}

void GetUserCard::CreateNullCard() {
    // Lets a repeated call replace the row of cards instead of laying a second one over it.
    DeleteNullCard();
    for (int number = 1; number <= kExchangeSize; ++number) {
        Object& object = CreateCard(NullCardName(number), kCardBack, number + 1, nullptr);
        object.SetPosition({(number - 2) * kNullCardStep, kTableCentreY});
        null_cards_.push_back(&object);
    }
}

void GetUserCard::DeleteNullCard() {
    for (Object* object : std::exchange(null_cards_, {})) {
        if (object) object->Destroy();
    }
}

// Goes by tag, not by hand, so cards that were played but still exist change their faces too.
// Whatever bears this tag must have a TableCard.
void GetUserCard::ChangeAllCardImage() {
    for (Object* object : GetEngine().FindTagged(kCardTag))
        object->SetSprite(table_->AllCardImg[object->GetComponent<TableCard>()->UId]);
}

}  // namespace koz
