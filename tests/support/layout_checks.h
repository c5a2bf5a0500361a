#pragma once

#include <QPolygonF>
#include <QQuickItem>

#include "harness/world.h"
#include "support/expect.h"
#include "table/table_card.h"

// Checks that what lies on a table leaves what a player must read in view.
namespace koz {

// Where things lie on the screen, in pixels.
inline QPolygonF OnScreen(const Engine& engine, const Object& card, const QRectF& local) {
    QPolygonF corners;
    for (const QPointF corner : {local.topLeft(), local.topRight(), local.bottomRight(), local.bottomLeft()})
        corners << engine.GetScreen().ToScreen(card.ToWorld().map(corner));
    return corners;
}
inline QPolygonF OnScreen(const Engine& engine, const Object& card) {
    return OnScreen(engine, card, QRectF(QPointF(-0.8, -1.15), kCardSize));
}
// The rank and suit at the top-left corner.
inline QPolygonF IndexOnScreen(const Engine& engine, const Object& card) {
    return OnScreen(engine, card, QRectF(QPointF(-0.75, 0.26), QPointF(-0.35, 1.02)));
}
inline QPolygonF OnScreen(const Stage& stage, const QQuickItem& item) {
    const QRectF window = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    QPolygonF corners;
    for (const QPointF corner :
         {window.topLeft(), window.topRight(), window.bottomRight(), window.bottomLeft()})
        corners << stage.WindowToScreen(corner);
    return corners;
}
inline QPolygonF OnScreen(const Stage& stage, const Object& item) { return OnScreen(stage, *item.Item()); }

using ShownCards = std::vector<const Object*>;

// Every card lies wholly on the screen. No card covers or touches a seat's plate or avatar, nor the index of
// a card of the trick or of the open hand; nothing of the screen covers a trick card's index.
inline void ExpectClear(Player& player, const ShownCards& trick, const ShownCards& hand = {}) {
    Engine& engine = player.GetEngine();
    const auto covers = [&](const Object& card, const Object& below) {
        return OnScreen(engine, card).intersects(IndexOnScreen(engine, below));
    };
    const QRectF screen(QPointF(0, 0), QSizeF(engine.GetScreen().width, engine.GetScreen().height));
    for (const ShownCards* cards : {&trick, &hand}) {
        for (const Object* card : *cards) {
            EXPECT_TRUE(screen.contains(OnScreen(engine, *card).boundingRect()))
                << card->Name().toStdString() << " runs off the screen";
            for (int number = 1; number <= kMaxSeats; ++number) {
                const Object* seat = player.Find("Seat" + QString::number(number));
                if (!seat || !seat->Item()->isVisible()) continue;
                // A card that touches a seat looks as if it lay on it.
                const QRectF around =
                    OnScreen(engine.GetStage(), *seat).boundingRect().adjusted(-3, -3, 3, 3);
                EXPECT_FALSE(OnScreen(engine, *card).intersects(QPolygonF(around)))
                    << card->Name().toStdString() << " on seat " << number;
            }
        }
    }
    for (const Object* card : trick) {
        SCOPED_TRACE(card->Name().toStdString());
        for (const Object* other : trick) {
            if (other != card) {
                EXPECT_FALSE(covers(*other, *card)) << other->Name().toStdString();
            }
        }
        for (const Object* other : hand) EXPECT_FALSE(covers(*card, *other)) << other->Name().toStdString();
        for (const QPointF corner : IndexOnScreen(engine, *card))
            EXPECT_EQ(engine.GetStage().UiAt(corner), nullptr);
    }
}

// The words of every speech bubble that is shown, by name.
inline std::vector<std::pair<QString, QPolygonF>> ShownBubbles(Player& player) {
    const Stage& stage = player.GetEngine().GetStage();
    std::vector<std::pair<QString, QPolygonF>> bubbles;
    for (int number = 1; number <= kMaxSeats; ++number) {
        for (const QString& name :
             {QString("ChatUser%1").arg(number), QString("ChatUser%1Partner").arg(number)}) {
            const Object* bubble = player.Find(name);
            if (!bubble || !bubble->Item()->isVisible() || bubble->Item()->scale() < 1) continue;
            bubbles.emplace_back(name, OnScreen(stage, *bubble->Item()->childItems().front()));
        }
    }
    return bubbles;
}

// No speech bubble that is shown covers a seat's plate or avatar, another bubble or the index of a card of
// the trick.
inline void ExpectBubblesClearOfSeats(Player& player, const ShownCards& trick = {}) {
    Engine& engine = player.GetEngine();
    const auto bubbles = ShownBubbles(player);
    for (auto bubble = bubbles.begin(); bubble != bubbles.end(); ++bubble) {
        const auto& [name, words] = *bubble;
        SCOPED_TRACE(name.toStdString());
        for (int seat = 1; seat <= kMaxSeats; ++seat) {
            const Object* plate = player.Find("Seat" + QString::number(seat));
            if (!plate || !plate->Item()->isVisible()) continue;
            EXPECT_FALSE(words.intersects(OnScreen(engine.GetStage(), *plate))) << "on seat " << seat;
        }
        for (auto other = std::next(bubble); other != bubbles.end(); ++other)
            EXPECT_FALSE(words.intersects(other->second)) << "on " << other->first.toStdString();
        for (const Object* card : trick) {
            EXPECT_FALSE(words.intersects(IndexOnScreen(engine, *card)))
                << "on the index of " << card->Name().toStdString();
        }
    }
}

}  // namespace koz
