/*
 * Chooses the set of card faces for the screen, and gives a card's object its values, its collider
 * and its greyed or raised look.
 */
#include "table/table_card.h"

#include "core/deck.h"
#include "engine/engine.h"
#include "table/options.h"

namespace koz {
namespace {

constexpr QColor kGrey(161, 161, 161);
constexpr QPointF kPickedLift(0, 0.3);
constexpr double kPickSeconds = 0.5;

}  // namespace

CardFaces CardFaces::Chosen(Engine& engine) {
    const QStringList sheets{"MyCard2", "NewCardSmall", "MyCard3"};  // In the order of assets/cards.
    const QSize screen(engine.GetScreen().width, engine.GetScreen().height);
    CardFaces faces;
    // The position in the list becomes the set's number in the sprite path, so every name that
    // CardSheetName can return must be in the list.
    faces.set_ = sheets.indexOf(CardSheetName(option::CardListType.Get(engine.Settings()), screen));
    return faces;
}

TableCard::TableCard(Object& object, const MyCard& card, MyDoTween& motion)
    : Component(object), CardValues(Of(card)), Motion(motion) {
    object.SetCollider(kCardSize);
}

void TableCard::SetGreyed(bool greyed) {
    IsSelected = greyed;
    GetObject().SetColor(greyed ? kGrey : Qt::white);
}

// Picking also sets IsSelected, by way of SetGreyed. Both targets are reckoned from FirstPos and
// not from where the card is now, so picking twice does not raise it twice, and FirstPos must be
// set beforehand.
void TableCard::SetPicked(bool picked) {
    SetGreyed(picked);
    Motion.MyTweenCustomStartLocalNoSound(picked ? FirstPos + kPickedLift : FirstPos, kPickSeconds);
}

}  // namespace koz
