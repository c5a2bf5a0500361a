/*
 * Shows a sprite as a texture that is rasterized at the item's size in device pixels. A change
 * only asks for a frame; once that frame's animations have run, `PrepareFrame` compares what is
 * wanted with what was last rendered and marks the texture stale. `updatePaintNode` then builds a
 * new node or adjusts the old one. It may run on the render thread, but the GUI thread is blocked
 * meanwhile, so the two share members without a lock.
 */
#include "engine/picture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>

namespace koz {

Picture::Picture(QQuickItem* parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::changed, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    setParent(parent);
    setParentItem(parent);
}

void Picture::SetSprite(const Sprite& sprite) {
    if (sprite == sprite_) return;
    sprite_ = sprite;
    emit changed();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        // The item may move to another window or to none, and must stop listening to the one it
        // leaves.
        disconnect(before_frame_);
        if (data.window)
            before_frame_ = connect(data.window, &QQuickWindow::afterAnimating, this, &Picture::PrepareFrame);
    }
    QQuickItem::itemChange(change, data);
}

// Measures the sides as mapped to the scene, so scaled parents count and rotation does not matter.
// A width of 100 at scale 1.5 and pixel ratio 2 gives 300.
QSize Picture::PixelSize() const {
    const auto pixels = [this](QPointF side) {
        return qRound(QLineF(mapToScene({0, 0}), mapToScene(side)).length() *
                      window()->effectiveDevicePixelRatio());
    };
    return {pixels({width(), 0}), pixels({0, height()})};
}

void Picture::PrepareFrame() {
    if (!isVisible()) return;
    // `rgb()` leaves the alpha out, so a fade does not cause a new rasterization.
    const RasterStyle style{PixelSize(), color_.rgb(), stretch_, round_, shadow_};
    // Recorded before any return, so that the next frame can tell whether the size has settled.
    const bool resizing = std::exchange(size_last_frame_, style.size) != style.size;
    if (style.size.isEmpty() || (sprite_ == rendered_sprite_ && style == rendered_style_)) return;
    // While only the size changes, the old texture is stretched. A new sprite is not held back.
    if (resizing && sprite_ == rendered_sprite_ && !sprite_.IsEmpty()) {
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);  // Look again next frame.
        return;
    }
    rendered_sprite_ = sprite_;
    rendered_style_ = style;
    stale_ = true;
    update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
    if (std::exchange(stale_, false)) delete std::exchange(old_node, nullptr);
    // Turning to an empty sprite has set `stale_`, so the old node is already deleted here.
    if (rendered_sprite_.IsEmpty()) return nullptr;

    auto* fade = static_cast<QSGOpacityNode*>(old_node);
    if (!fade) {
        // Only the texture keeps the pixels. They are drawn again if the renderer loses it.
        const QImage pixels = Rasterize(rendered_sprite_, rendered_style_);
        QSGImageNode* image = window()->createImageNode();
        image->setTexture(window()->createTextureFromImage(pixels));
        image->setOwnsTexture(true);
        image->setSourceRect(pixels.rect());
        image->setFiltering(QSGTexture::Linear);
        fade = new QSGOpacityNode;
        fade->appendChildNode(image);
    }
    // The pixels include a border for the shadow, so the rectangle grows by the same share of the
    // width on all sides.
    const double margin = shadow_ ? width() * RasterStyle::kShadowMargin : 0;
    static_cast<QSGImageNode*>(fade->firstChild())
        ->setRect(boundingRect().adjusted(-margin, -margin, margin, margin));
    fade->setOpacity(color_.alphaF());
    return fade;
}

}  // namespace koz
