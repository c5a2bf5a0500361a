/*
 * Combines the engine's tweens into slides, fades and number counts. SlideX and SlideY kill the
 * object's running tweens before they start, so a new slide replaces the old one. What follows a
 * slide hangs on its OnComplete, and is therefore lost when another slide of the same panel cuts
 * in.
 */
#include "table/my_tweener.h"

#include <QRegularExpression>
#include <cmath>

#include "core/coin_text.h"
#include "engine/object.h"

namespace koz::MyTweener {
namespace {

constexpr double kShakeLeg = 0.1;
constexpr double kShakeKick = -40;
constexpr double kShakeSwing = 10;
constexpr double kReturnSeconds = 1;
constexpr double kPopUpHurry = 0.3;
constexpr double kCountSeconds = 0.4;
constexpr double kFadeDelay = 0.3;

Tween SlideX(Object& panel, QPointF to, double seconds) {
    panel.KillTweens();
    return panel.MoveXTo(to.x(), seconds).Ease(QEasingCurve::OutBack);
}

Tween SlideY(Object& panel, QPointF to, double seconds, QEasingCurve::Type ease) {
    panel.KillTweens();
    return panel.MoveYTo(to.y(), seconds).Ease(ease);
}

Tween SlideOut(Object& panel, QPointF to, double seconds, int wait) {
    return SlideY(panel, to, seconds, QEasingCurve::OutBack).Delay(wait);
}

std::optional<double> Number(const QString& text) {
    bool ok = false;
    const double number = CoinLocale().toDouble(text, &ok);
    // QLocale also parses "inf" and "nan", which no count could run to.
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

void xFadeImage(Object& image, double alpha, double seconds) { image.FadeTo(alpha, seconds); }

void xScale(Object& object, double scale, double seconds) { object.ScaleTo(scale, seconds); }

void StartShake(Object& object) {
    object.RotateTo(kShakeKick, kShakeLeg);
    object.RotateTo(kShakeSwing, kShakeLeg).Yoyo();
}

void XDoMoveAnchor(Object& panel, QPointF to, double seconds) { SlideX(panel, to, seconds); }

void XDoMoveAnchorAndHide(Object& panel, QPointF to, double seconds, Object& hide, double delay) {
    SlideX(panel, to, seconds).Delay(delay).OnComplete(&hide, [&hide] { hide.Hide(); });
}

void XDoMoveAnchorYAndHide(Object& panel, QPointF to, double seconds, int wait, bool comes_back) {
    // Home is the position at this call. In mid-slide that is a point on the way, so use
    // XDoMoveAnchorYAndHideB with a fixed home there.
    XDoMoveAnchorYAndHideB(panel, to, panel.Position(), seconds, wait, comes_back);
}

void XDoMoveAnchorYAndHideB(Object& panel, QPointF to, QPointF home, double seconds, int wait,
                            bool comes_back) {
    if (!comes_back) {
        SlideOut(panel, to, seconds, wait);
        return;
    }
    SlideY(panel, to, seconds, QEasingCurve::OutCubic).OnComplete(&panel, [&panel, home, wait] {
        SlideOut(panel, home, kReturnSeconds, wait);
    });
}

void XDoMoveAnchorYAndHideC(const QObject* owner, std::function<void()> finished, Object& panel, QPointF to,
                            double seconds, int wait, bool comes_back) {
    // May run long after the function has returned, hence the copies and the QPointer to an owner
    // that may be gone by then. The way out takes seconds - 0.3, so 1 becomes 0.7, and seconds has
    // to be above 0.3.
    const auto leave = [=, &panel, owner = QPointer(owner)](QPointF home) {
        SlideOut(panel, home, seconds - kPopUpHurry, wait).OnComplete(owner, finished);
    };
    if (!comes_back) return leave(to);
    // The position is read now, not when the slide ends, and bound as the place to return to.
    SlideY(panel, to, seconds, QEasingCurve::OutQuad).OnComplete(&panel, std::bind(leave, panel.Position()));
}

bool TextUpdater(Object& text, const QString& value, const QString& suffix) {
    const std::optional<double> to = value.isEmpty() ? 0 : Number(value);
    if (!to) return false;
    // Number cannot parse the letters and spaces of a shown amount; "12 K" leaves "12". An empty
    // text fails below, although an empty value counts as 0.
    text.SetText(text.Text().remove(QRegularExpression("[KTBM ]")));
    const std::optional<double> from = Number(text.Text());
    if (!from) return false;
    text.Count(*from, *to, kCountSeconds,
               [&text, suffix](double number) { text.SetText(FormatNumber(number) + suffix); });
    return true;
}

void TextDoMoveYWithDelete(Object& object, double y, double seconds, Object& text) {
    object.MoveYTo(y, seconds);
    // The fade ends last: with seconds at 1 the move is done at 1 and the fade at 1.3, so the
    // object is destroyed only after both.
    text.FadeTo(0, seconds).Delay(kFadeDelay).OnComplete(&object, [&object] { object.Destroy(); });
}

}  // namespace koz::MyTweener
