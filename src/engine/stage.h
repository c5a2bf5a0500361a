#pragma once

#include <QHash>
#include <QImage>
#include <QLocale>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "engine/screen.h"

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace koz {

class Engine;
class Object;
class WorldView;

// The window and its tree of items. From back to front: the world, the scene's UI, the persistent UI.
class Stage {
public:
    enum class Layer { World, Scene, Persistent };

    Stage(Engine& engine, const Screen& screen);
    ~Stage();

    QQuickWindow& Window() const { return *window_; }
    QQuickItem* Root() const { return root_; }
    QQuickItem* LayerItem(Layer layer) const { return layers_[int(layer)]; }

    Object& CreateNode(const QString& name, Layer layer, Object* parent);
    // Reads a QML file unless that has been done, so that its first instance need not wait for it.
    QQmlComponent& Compile(const QString& file);
    Object& Instantiate(const QString& file, QQuickItem* parent, const QVariantMap& properties);
    // Null for null. An item gets its object when it is first asked for.
    Object* ObjectOf(QQuickItem* item);
    // Only the objects that exist already, parents first.
    std::vector<Object*> ObjectsUnder(QQuickItem* root) const;
    void Discard(Object& object);
    void DeleteDiscarded();

    QPointF WindowToScreen(QPointF point) const;
    QPointF ScreenToWindow(QPointF point) const;
    // The frontmost UI object at a screen point that takes the pointer, enabled or not.
    Object* UiAt(QPointF point);
    // Brings rows and columns up to date, which Qt otherwise does only before it draws.
    void Layout();

    // Keeps canvases' `bottomInset` clear of a strip of this many pixels.
    void ReserveBottom(double pixels);
    // The locale in which the screens write numbers, as `numberLocale`.
    void SetNumberLocale(const QLocale& locale);

    void WorldChanged() { world_changed_ = true; }
    // Hands the world to the renderer; costs nothing while the window is not shown.
    void Present();
    QImage Capture();
    // Written once the next frame has been drawn.
    void SaveCapture(const QString& path, int magnification);

private:
    void FitToWindow();
    QQuickItem* UiAt(QQuickItem* item, QPointF window_point) const;
    Object& Wrap(QQuickItem* item, bool in_world);

    Engine& engine_;
    const Screen& screen_;
    QHash<const QQuickItem*, Object*> objects_;
    std::unique_ptr<QQmlEngine> qml_;
    QHash<QString, QQmlComponent*> templates_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* root_;
    QQuickItem* layers_[3];
    QQuickItem* discarded_;
    std::unique_ptr<WorldView> world_view_;
    bool world_changed_ = false;
};

}  // namespace koz
