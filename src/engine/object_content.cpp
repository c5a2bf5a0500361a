// What an object shows, and its values and events as a control.
#include <QSignalMapper>

#include "engine/engine.h"
#include "engine/item_tree.h"
#include "engine/markup.h"
#include "engine/picture.h"

namespace koz {
namespace {

constexpr auto kClicked = "clicked";
constexpr auto kEdited = "edited";  // Every input control of ui/Koz has this signal.

// Takes `root` itself if it is a picture, otherwise the first one below it, hidden or not. Finding
// none ends the program.
Picture* PictureIn(QQuickItem* root) {
    const auto is_picture = [](QQuickItem* item) { return qobject_cast<Picture*>(item) != nullptr; };
    QQuickItem* picture = FindItem(root, Include::Inactive, is_picture);
    if (!picture) qFatal("\"%s\" holds no picture", qPrintable(root->objectName()));
    return static_cast<Picture*>(picture);
}

// May return null. `Text` then gives an empty string, while `SetText` ends the program.
QQuickItem* TextIn(QQuickItem* root) {
    return FindItem(root, Include::Inactive,
                    [](QQuickItem* item) { return IsLabel(item) || IsTextField(item); });
}

}  // namespace

void Object::SetWorldSprite(WorldSprite sprite) {
    world_sprite_ = std::move(sprite);
    TransformChanged();
}

void Object::SetSortingOrder(int order) {
    // Needs a world sprite: `value()` throws when none has been set. The same goes for the sprite
    // and colour accessors of world objects below.
    world_sprite_.value().order = order;
    TransformChanged();
}

Sprite Object::GetSprite() const {
    return in_world_ ? world_sprite_.value().sprite : PictureIn(item_)->GetSprite();
}

void Object::SetSprite(const Sprite& sprite) {
    if (!in_world_) return PictureIn(item_)->SetSprite(sprite);
    world_sprite_.value().sprite = sprite;
    TransformChanged();
}

QColor Object::Color() const {
    return in_world_ ? world_sprite_.value().color : Read("color").value<QColor>();
}

void Object::SetColor(const QColor& color) {
    if (!in_world_) return Set("color", color);
    world_sprite_.value().color = color;
    TransformChanged();
}

// Labels have a `color` too but fade by opacity, since parts coloured by mark-up carry their own
// colour and would not follow the label's alpha. Items without a `color` property also use
// opacity.
bool Object::FadesByColor() const { return in_world_ || (!IsLabel(item_) && Read("color").isValid()); }

double Object::Alpha() const { return FadesByColor() ? Color().alphaF() : item_->opacity(); }

void Object::SetAlpha(double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (!FadesByColor()) return item_->setOpacity(alpha);
    QColor color = Color();
    // Changes only the alpha and keeps the colour, so a fade out and back in restores the old
    // look.
    color.setAlphaF(alpha);
    SetColor(color);
}

QString Object::Text() const {
    const Object* text = engine_.GetStage().ObjectOf(TextIn(item_));
    if (!text) return {};
    // The `text` property of a label holds the generated HTML, so the mark-up is kept aside and
    // returned. Before the first `SetText` there is none, and the text from QML is read.
    return text->markup_ ? *text->markup_ : text->Read("text").toString();
}

void Object::SetText(const QString& text) {
    Object* target = engine_.GetStage().ObjectOf(TextIn(item_));
    if (!target) qFatal("\"%s\" holds no text", qPrintable(Name()));
    // A text field shows its text as typed, without mark-up, and goes through `Edit` so that
    // `OnChange` handlers hear of it.
    if (IsTextField(target->item_)) return target->Edit("text", text);
    // An unset `markup_` equals no string, so the first call always gets through, even with an
    // empty text that replaces one from QML.
    if (std::exchange(target->markup_, text) == text) return;

    const StyledText styled = Style(text);
    if (target->Read("textFormat").toInt() != styled.format) {
        target->Set("text", QString());  // The old text must not be read in the new format.
        target->Set("textFormat", int(styled.format));
    }
    target->Set("text", styled.text);
}

bool Object::IsInteractable() const { return item_->isEnabled(); }

void Object::SetInteractable(bool interactable) { item_->setEnabled(interactable); }

void Object::OnClick(const QObject* owner, std::function<void()> action) {
    Signal(kClicked).Listen(owner, std::move(action));
}

// Empties the event but keeps its map entry. The relay made for it stays connected, so a later
// `OnClick` works without a second connection.
void Object::ClearClicks() { Signal(kClicked) = {}; }

void Object::CancelTap() {
    item_->ungrabMouse();
    item_->ungrabTouchPoints();
    // A click already posted in this frame is past the grab. The handler in `Signal` compares this
    // number and drops it.
    cancelled_frame_ = engine_.Frame();
}

void Object::OnChange(const QObject* owner, std::function<void()> action) {
    Signal(kEdited).Listen(owner, std::move(action));
}

PointerEvents& Object::Pointer() {
    if (!pointer_) pointer_ = std::make_unique<PointerEvents>();
    return *pointer_;
}

QVariant Object::Read(const char* property) const { return item_->property(property); }

void Object::Set(const char* property, const QVariant& value) {
    // `setProperty` also returns false for a property that the item does not declare. This is
    // logged and the program goes on.
    if (!item_->setProperty(property, value))
        qCritical("\"%s\" cannot set \"%s\"", qPrintable(Name()), property);
}

void Object::Edit(const char* property, const QVariant& value) {
    const QVariant before = Read(property);
    Set(property, value);
    // Compares what the control reports before and after, not the value passed in, so a value that
    // it turns down or adjusts back to the old one fires nothing. The `contains` check avoids
    // `Signal`, which would end the program on an item without `edited`.
    if (Read(property) != before && signals_.contains(kEdited)) signals_[kEdited].Emit();
}

Event<>& Object::Signal(const QByteArray& name) {
    // The entry marks the signal as connected, so each name gets one relay however often it is
    // asked for. Map entries stay in place when others are added, which keeps the returned
    // reference valid.
    const auto [entry, is_new] = signals_.try_emplace(name);
    if (!is_new) return entry->second;

    const QMetaObject* type = item_->metaObject();
    // Looks up the signature with empty brackets, so a signal with parameters is not found.
    const int index = type->indexOfSignal(name + "()");
    if (index < 0) qFatal("\"%s\" has no signal \"%s\"", qPrintable(Name()), name.constData());
    // The mapper turns a signal known only by name into one that a lambda can take.
    auto* relay = new QSignalMapper(this);
    // A mapper passes on only senders that have a mapping; the 0 itself is not used.
    relay->setMapping(item_, 0);
    connect(item_, type->method(index), relay,
            relay->metaObject()->method(relay->metaObject()->indexOfSlot("map()")));
    connect(relay, &QSignalMapper::mappedInt, this, [this, name] {
        // Posted rather than run here, so the conditions below are tested when the handler's turn
        // comes, not when the signal arrives.
        engine_.Post(this, [this, name] {
            // An earlier tap of the same frame may have hidden, disabled or deafened the button.
            const bool takes_tap =
                ReactsToTaps && IsActive() && IsInteractable() && cancelled_frame_ != engine_.Frame();
            // Only clicks can be refused. Other signals, `edited` included, reach their listeners
            // even while the object is hidden or disabled.
            if (name != kClicked || takes_tap) signals_[name].Emit();
        });
    });
    return entry->second;
}

}  // namespace koz
