#pragma once

#include <QColor>
#include <QQuickItem>

#include "engine/sprite.h"

namespace koz {

// The QML item that shows a sprite. It is rendered only when a frame is drawn, at the pixel size that it
// has on the device, and again once a change of that size has come to rest.
class Picture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite READ SpriteName WRITE SetSpriteName NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)  // Multiplied; its alpha spares the children.
    Q_PROPERTY(bool stretch MEMBER stretch_ NOTIFY changed)
    Q_PROPERTY(bool round MEMBER round_ NOTIFY changed)
    Q_PROPERTY(bool shadow MEMBER shadow_ NOTIFY changed)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite);

signals:
    void changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;

private:
    QString SpriteName() const { return sprite_.name; }
    void SetSpriteName(const QString& name) { SetSprite(name); }
    QSize PixelSize() const;
    void PrepareFrame();

    Sprite sprite_;
    QColor color_ = Qt::white;
    bool stretch_ = false;
    bool round_ = false;
    bool shadow_ = false;

    QMetaObject::Connection before_frame_;
    QSize size_last_frame_;
    Sprite rendered_sprite_;
    RasterStyle rendered_style_;
    bool stale_ = false;  // The texture shows something else.
};

}  // namespace koz
