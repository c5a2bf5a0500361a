/*
 * Rebuilds the visible list of sprites on each call to Show. Show walks the objects in the order
 * given, skips those that draw nothing, are inactive or fall outside the layer, and gets each
 * remaining one a picture through Take. Take moves a reused entry out of the old list, so whatever
 * is still there at the end belongs to objects no longer on screen and is deleted.
 */
#include "engine/world_view.h"

#include "engine/object.h"
#include "engine/picture.h"
#include "engine/placement.h"

namespace koz {
namespace {

// Sorting layer outweighs order while orders differ by less than this: layer 2, order 5 gives z
// 2000005, above anything in layer 1.
constexpr double kOrdersPerLayer = 1e6;

// From a picture's own units, y down from its top left, to the layer's pixels.
QTransform ToLayer(const Object& object, QSizeF size, const Screen& screen) {
    // Moves the origin to the picture's middle and turns y upwards: in a 4 by 2 picture the top
    // left (0, 0) becomes (-2, 1).
    const QTransform centred(1, 0, 0, -1, -size.width() / 2, size.height() / 2);
    const double scale = screen.PixelsPerUnit();
    return centred * object.ToWorld() *
           QTransform(scale, 0, 0, -scale, screen.Centre().x(), screen.Centre().y());
}

}  // namespace

WorldView::Shown WorldView::Take(Object& object) {
    const auto found =
        std::ranges::find_if(shown_, [&](const Shown& shown) { return shown.object == &object; });
    // The emptied entry stays in the list with a null picture, which Show's closing delete
    // ignores.
    if (found != shown_.end()) return std::exchange(*found, {});
    auto* picture = new Picture(layer_);
    picture->setProperty("stretch", true);
    return {&object, picture, new Placement(picture)};
}

void WorldView::Show(const std::vector<Object*>& objects) {
    std::vector<Shown> on_screen;
    for (Object* object : objects) {
        const std::optional<WorldSprite>& sprite = object->GetWorldSprite();
        if (!sprite || !object->IsActive()) continue;
        // Pictures are sized in pixels: Qt's software renderer rounds smaller rectangles to whole units.
        const double pixels = screen_.PixelsPerUnit();
        const QRectF bounds({}, sprite->size * pixels);
        const QTransform transform =
            QTransform::fromScale(1 / pixels, 1 / pixels) * ToLayer(*object, sprite->size, screen_);
        // Tested before Take, so an object that has left the view keeps its entry in the old list
        // and loses its picture below.
        if (!transform.mapRect(bounds).intersects(layer_->boundingRect())) continue;

        const Shown& shown = on_screen.emplace_back(Take(*object));
        shown.picture->SetSprite(sprite->sprite);
        shown.picture->setProperty("color", sprite->color);
        shown.picture->setProperty("shadow", sprite->shadow);
        shown.picture->setSize(bounds.size());
        shown.picture->setZ(sprite->layer * kOrdersPerLayer + sprite->order);
        shown.placement->Set(transform);
    }
    for (const Shown& gone : std::exchange(shown_, std::move(on_screen))) delete gone.picture;
}

}  // namespace koz
