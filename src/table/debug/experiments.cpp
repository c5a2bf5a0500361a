/*
 * Lays sprites out as a fan, fits the camera to the screen, and logs positions or the start of the
 * advert client. MoveObject and NewPos share FanAngle: the first turns a handle by one angle of a
 * thirteen-card fan, the second swings whole sprites about a common pivot and then moves them
 * together through their new parent. Both run once, in Start, and don't follow a later change of
 * the screen.
 */
#include "table/debug/experiments.h"

#include <QtMath>

#include "engine/engine.h"

namespace koz {
namespace {

constexpr QPointF kFanPivot(0, -35);
constexpr double kEdgeMargin = 0.1;
constexpr int kFullHand = 13;

QSizeF SpriteSize(const Object& object) { return object.GetWorldSprite().value_or(WorldSprite{}).size; }

// Of one of `count` sprites, fanned from left to right so that the outer ones reach to `edge`.
double FanAngle(double edge, double sprite_width, int index, int count) {
    // A lone sprite stays upright; without this the last line would divide by zero.
    if (count < 2) return 0;
    const double widest = qRadiansToDegrees(std::atan2(edge - sprite_width / 2, -kFanPivot.y()));
    // Positive angles lean left. Of 13 sprites, index 0 gets +widest, index 6 gets 0 and index 12
    // gets -widest.
    return widest * (1 - 2.0 * index / (count - 1));
}

}  // namespace

void PerfectPixel::Start() {
    GetEngine().SetCameraHalfHeight(GetEngine().GetScreen().height * 0.5 / PixelsPerUnit);
}

void MoveObject::Start() {
    // A name that isn't a number gives 0, and so the leftmost angle and the handle "MySap0".
    const int number = GetObject().Name().toInt();
    const double edge = GetEngine().GetScreen().TopRight().x() - kEdgeMargin;
    if (Object* handle = Find("MySap" + QString::number(number)))
        handle->SetAngle(FanAngle(edge, SpriteSize(GetObject()).width(), number, kFullHand));
}

void NewPos::Start() {
    const std::vector<Object*> sprites = GetEngine().FindTagged("Player");
    Object* hand = Find("User1");
    if (sprites.empty() || !hand) return;

    const QPointF corner = GetEngine().GetScreen().TopRight();
    const QSizeF size = SpriteSize(*sprites.front());
    for (int index = 0; Object * sprite : sprites) {
        const double angle = FanAngle(corner.x(), size.width(), index++, int(sprites.size()));
        sprite->SetWorldPosition(kFanPivot +
                                 QTransform().rotate(angle).map(sprite->WorldPosition() - kFanPivot));
        sprite->SetWorldAngle(sprite->WorldAngle() + angle);
        sprite->SetParent(*hand);
    }
    // Comes last, when the sprites are already children, so that the whole fan moves along. With
    // the corner at y 10 and sprites 3 high, the hand goes to y -8.5.
    hand->SetWorldPosition({0, size.height() / 2 - corner.y()});
}

void silposs2::Update() { qDebug() << GetEngine().GetScreen().TopRight() << GetObject().WorldPosition(); }

void silsonxreklam::Start() {
    initialize_(this, [] { qDebug("The advert network is ready"); });
}

}  // namespace koz
