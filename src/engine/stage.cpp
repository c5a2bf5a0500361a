/*
 * Owns the window and ties its QML items to engine objects. The layers hang under one root item,
 * which is scaled to fit the window, so everything inside keeps working in the screen's own
 * pixels. Items get their objects through Wrap, and objects_ finds them again for hit tests and
 * for the world view. Discarded objects move to a hidden item and live on until DeleteDiscarded.
 * Changes to the world only set a flag, which Present acts on.
 */
#include "engine/stage.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include "engine/item_tree.h"
#include "engine/object.h"
#include "engine/picture.h"
#include "engine/world_view.h"

namespace koz {
namespace {

constexpr auto kReservedBottom = "reservedBottom";
constexpr auto kNumberLocale = "numberLocale";
constexpr QRgb kLetterbox = 0x04160F;

QQuickItem* NewLayer(QQuickItem* parent) {
    auto* layer = new QQuickItem(parent);
    layer->setSize(parent->size());
    return layer;
}

// A column's size follows from its children's, and theirs may follow from the column's.
void Polish(QQuickItem* item) {
    if (!item->isVisible()) return;
    const QList<QQuickItem*> children = item->childItems();
    // Children come first, so that a column adds up sizes that are already current.
    for (QQuickItem* child : children) Polish(child);
    if (!children.isEmpty()) item->ensurePolished();
}

}  // namespace

Stage::Stage(Engine& engine, const Screen& screen)
    : engine_(engine),
      screen_(screen),
      qml_(std::make_unique<QQmlEngine>()),
      window_(std::make_unique<QQuickWindow>()) {
    // A static, so that the type is registered once per process however many stages are made.
    [[maybe_unused]] static const int registered = qmlRegisterType<Picture>("Koz", 1, 0, "Picture");
    qml_->addImportPath("qrc:/ui");
    // Both context properties must exist before any QML is instantiated, since its bindings may
    // read them.
    ReserveBottom(0);
    SetNumberLocale(QLocale());

    window_->setColor(kLetterbox);
    window_->resize(screen.width, screen.height);
    root_ = new QQuickItem(window_->contentItem());
    root_->setSize(window_->size());
    root_->setTransformOrigin(QQuickItem::TopLeft);
    // Siblings of equal z are painted in order of creation, so the world view's layer has to be
    // made before the others to lie behind them.
    world_view_ = std::make_unique<WorldView>(NewLayer(root_), screen);
    for (QQuickItem*& layer : layers_) layer = NewLayer(root_);
    discarded_ = new QQuickItem(window_->contentItem());
    discarded_->setSize(root_->size());
    discarded_->setVisible(false);

    QObject::connect(window_.get(), &QWindow::widthChanged, root_, [this] { FitToWindow(); });
    QObject::connect(window_.get(), &QWindow::heightChanged, root_, [this] { FitToWindow(); });
}

Stage::~Stage() = default;

// Centres the screen and leaves bars at the sides or above and below. A 540x960 screen in a
// 1080x1080 window is scaled by 1.125 to 607.5x1080 and starts at x = 236. Clipping is on only
// when there are bars, to keep items from being drawn over them.
void Stage::FitToWindow() {
    const QSizeF fitted = root_->size().scaled(window_->size(), Qt::KeepAspectRatio);
    const QSizeF spare = window_->size() - fitted;
    root_->setScale(fitted.width() / root_->width());
    root_->setPosition(QPoint(spare.width() / 2, spare.height() / 2));
    root_->setClip(!spare.toSize().isNull());
}

// Registers the object until it is destroyed. The connection ends with qml_, and objects_ is
// declared before qml_ and so outlives it; keep that order, or the lambda could touch a dead hash.
Object& Stage::Wrap(QQuickItem* item, bool in_world) {
    auto* object = new Object(engine_, item, in_world);
    objects_.insert(item, object);
    // Qt deletes a repeater's items later, which may be after the stage has gone.
    QObject::connect(object, &QObject::destroyed, qml_.get(), [this, item] { objects_.remove(item); });
    return *object;
}

// The layer decides whether the node belongs to the world even when a parent is given, so it has
// to agree with the parent's.
Object& Stage::CreateNode(const QString& name, Layer layer, Object* parent) {
    Object& node = Wrap(new QQuickItem(parent ? parent->Item() : LayerItem(layer)), layer == Layer::World);
    node.world_parent_ = node.InWorld() ? parent : nullptr;
    node.SetName(name);
    return node;
}

QQmlComponent& Stage::Compile(const QString& file) {
    QQmlComponent*& source = templates_[file];
    if (!source) source = new QQmlComponent(qml_.get(), QUrl("qrc:/ui/" + file), qml_.get());
    return *source;
}

Object& Stage::Instantiate(const QString& file, QQuickItem* parent, const QVariantMap& properties) {
    QQmlComponent* source = &Compile(file);
    auto* item = qobject_cast<QQuickItem*>(source->beginCreate(qml_->rootContext()));
    if (!item) qFatal("%s", qPrintable(source->errorString()));
    // Properties and parents are set between beginCreate and completeCreate, so that completion
    // handlers already see them. The QObject parent owns the item, and the parent item places it
    // in the scene.
    source->setInitialProperties(item, properties);
    item->setParent(parent);
    item->setParentItem(parent);
    source->completeCreate();
    if (source->isError()) qFatal("%s", qPrintable(source->errorString()));
    if (item->objectName().isEmpty()) item->setObjectName(QFileInfo(file).baseName());
    return *ObjectOf(item);
}

Object* Stage::ObjectOf(QQuickItem* item) {
    if (!item) return nullptr;
    Object* known = objects_.value(item);
    // World nodes were registered by CreateNode, so an item first met here counts as UI.
    return known ? known : &Wrap(item, false);
}

std::vector<Object*> Stage::ObjectsUnder(QQuickItem* root) const {
    std::vector<Object*> objects;
    ForEachItem(root, Include::Inactive, [&](const QQuickItem* item) {
        if (Object* object = objects_.value(item)) objects.push_back(object);
    });
    return objects;
}

// Deletion is put off so that code still running in the object can finish. Both parents change:
// one hides the item, the other is where DeleteDiscarded looks for it.
void Stage::Discard(Object& object) {
    object.Item()->setParent(discarded_);
    object.Item()->setParentItem(discarded_);
    world_changed_ |= object.InWorld();
}

void Stage::DeleteDiscarded() {
    while (!discarded_->children().isEmpty()) delete discarded_->children().first();
}

// The root's transform takes out the scale and the bars, then y is flipped: on a screen 960 high,
// 100 from the top becomes 860.
QPointF Stage::WindowToScreen(QPointF point) const {
    const QPointF from_top = root_->mapFromScene(point);
    return {from_top.x(), screen_.height - from_top.y()};
}

QPointF Stage::ScreenToWindow(QPointF point) const {
    return root_->mapToScene({point.x(), screen_.height - point.y()});
}

Object* Stage::UiAt(QPointF point) {
    for (const Layer layer : {Layer::Persistent, Layer::Scene}) {
        if (QQuickItem* item = UiAt(LayerItem(layer), ScreenToWindow(point))) return ObjectOf(item);
    }
    return nullptr;
}

// Searches from front to back, children before their parent. An object that does not block the
// pointer hides its whole subtree from it. Children may stick out of an item that does not clip,
// so its own bounds are tested only for itself.
QQuickItem* Stage::UiAt(QQuickItem* item, QPointF window_point) const {
    if (!item->isVisible() || item->scale() == 0) return nullptr;
    const Object* object = objects_.value(item);
    const auto inside = [&] { return item->contains(item->mapFromScene(window_point)); };
    if ((object && !object->BlocksPointer) || (item->clip() && !inside())) return nullptr;

    QList<QQuickItem*> children = item->childItems();
    // A stable sort keeps the order of siblings with equal z, so the reversed walk meets the later
    // one, which is drawn on top, first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = UiAt(*child, window_point)) return hit;
    }
    // A label asks for the mouse only on behalf of links, and we have none.
    const bool takes_pointer =
        (item->acceptedMouseButtons() && !IsLabel(item)) || (object && object->PointerIfAny());
    return takes_pointer && inside() ? item : nullptr;
}

void Stage::Layout() {
    // The first pass sizes columns from their children; the second settles children that follow
    // the column's new size.
    for (int pass = 0; pass < 2; ++pass) {
        Polish(LayerItem(Layer::Scene));
        Polish(LayerItem(Layer::Persistent));
    }
}

void Stage::ReserveBottom(double pixels) { qml_->rootContext()->setContextProperty(kReservedBottom, pixels); }

void Stage::SetNumberLocale(const QLocale& locale) {
    qml_->rootContext()->setContextProperty(kNumberLocale, locale.name());
}

void Stage::Present() {
    // While the window is hidden the flag stays set, so the changes are handed over by the first
    // call after it is shown.
    if (!world_changed_ || !window_->isVisible()) return;
    world_changed_ = false;
    world_view_->Show(ObjectsUnder(LayerItem(Layer::World)));
}

QImage Stage::Capture() {
    const bool was_visible = window_->isVisible();
    // Shown before Present, which does nothing for a hidden window.
    window_->show();
    Present();
    window_->grabWindow();  // Pictures take their final size in the second frame.
    const QImage image = window_->grabWindow();
    window_->setVisible(was_visible);
    return image;
}

void Stage::SaveCapture(const QString& path, int magnification) {
    const auto grab = root_->grabToImage(QSize(screen_.width, screen_.height) * magnification);
    if (!grab) return qWarning("Cannot capture the screen");
    // The lambda's copy of the pointer keeps the grab alive until it is ready. The single-shot
    // connection then drops that copy; otherwise the grab would hold itself for ever.
    QObject::connect(
        grab.get(), &QQuickItemGrabResult::ready, root_,
        [grab, path] {
            if (!grab->saveToFile(path)) qWarning("Cannot write %s", qPrintable(path));
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

}  // namespace koz
