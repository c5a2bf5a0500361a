#pragma once

#include <QPointF>
#include <QString>
#include <functional>

class QObject;

namespace koz {
class Object;
}

// Animations of panels, icons and texts. Each only starts tweens and returns at once.
// A slide moves along one axis, and first stops the object's earlier motion without its completion.
namespace koz::MyTweener {

void xFadeImage(Object& image, double alpha, double seconds);
void xScale(Object& object, double scale, double seconds);
// Wobbles until the object's tweens are killed.
void StartShake(Object& object);

void XDoMoveAnchor(Object& panel, QPointF to, double seconds);
void XDoMoveAnchorAndHide(Object& panel, QPointF to, double seconds, Object& hide, double delay);

// With `comes_back`: slides in, stays `wait` seconds and returns in one second. Without: waits, then slides.
void XDoMoveAnchorYAndHide(Object& panel, QPointF to, double seconds, int wait, bool comes_back);
// The same, but it returns to `home` wherever it started.
void XDoMoveAnchorYAndHideB(Object& panel, QPointF to, QPointF home, double seconds, int wait,
                            bool comes_back);
// A pop-up's slide, a little quicker on the way out. `finished` runs after that, if `owner` still lives.
void XDoMoveAnchorYAndHideC(const QObject* owner, std::function<void()> finished, Object& panel, QPointF to,
                            double seconds, int wait, bool comes_back);

// Counts the coin amount that `text` shows to `value`, with `suffix` behind it. An empty value is 0.
// False, and no count, when either is not a number.
bool TextUpdater(Object& text, const QString& value, const QString& suffix = {});
// Floats `object` to `y` while `text` fades, then destroys it.
void TextDoMoveYWithDelete(Object& object, double y, double seconds, Object& text);

}  // namespace koz::MyTweener
