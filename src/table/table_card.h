#pragma once

#include "core/records.h"
#include "table/my_do_tween.h"

namespace koz {

inline constexpr QSizeF kCardSize(1.6, 2.3);
inline constexpr auto kCardBack = "cards/back";

// One of the sets of 52 faces.
class CardFaces {
public:
    // The set that the player's options choose for this screen.
    static CardFaces Chosen(Engine& engine);

    Sprite operator[](int deck_index) const { return QString("cards/%1/%2").arg(set_).arg(deck_index); }
    bool operator==(const CardFaces&) const = default;

private:
    int set_ = 0;
};

// On every dealt card's object: which card it is and where it lies in the hand.
class TableCard : public Component, public CardValues {
public:
    TableCard(Object& object, const MyCard& card, MyDoTween& motion);

    int Seat() const { return User - 1; }
    // Greys it, as not playable or as picked.
    void SetGreyed(bool greyed);
    // Picks it for the exchange, raising it out of the hand, or puts it back.
    void SetPicked(bool picked);
    void RefuseTaps() { GetObject().SetCollider(std::nullopt); }

    MyDoTween& Motion;
    // Its home, within its row's object.
    QPointF FirstPos;
    double FirstRotation = 0;
};

}  // namespace koz
