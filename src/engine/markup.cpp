/*
 * Turns mark-up into text for a QML label. `Style` cuts the text at the tags that one shared
 * pattern finds, escapes the pieces between them and writes a font tag for each. `Literal` swaps a
 * typed "<" for a placeholder that the pattern cannot match, and the placeholder becomes "<" again
 * only after the tags have been dealt with.
 */
#include "engine/markup.h"

#include <QRegularExpression>
#include <algorithm>

namespace koz {
namespace {

// Stands for a "<" that opens no tag. A noncharacter, so no real text holds it.
constexpr QChar kLiteralBracket(0xFDD0);
constexpr int kLargestSize = 200;

// Pure red and green are hard to read on the dark panels, so the names mean lighter shades.
constexpr std::pair<const char*, QRgb> kNamedShades[] = {
    {"red", 0xFF7B72}, {"green", 0x6FE39A}, {"yellow", 0xFFD966}, {"orange", 0xFFB057}, {"blue", 0x7DB8FF}};

const QRegularExpression& TagPattern() {
    static const QRegularExpression pattern(R"(<color=(#?\w+)>|<size=(\d+)>|</(?:color|size)>)",
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString Unescaped(QString text) { return text.replace(kLiteralBracket, '<'); }

QString Html(const QString& text) {
    // Escaping comes first, or the inserted "<br>" and "&nbsp;" would be escaped as well. HTML
    // folds runs of spaces, hence the hard ones.
    QString html = Unescaped(text).toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
    return html.startsWith(' ') ? html.replace(0, 1, "&nbsp;") : html;
}

QString OpeningTag(const QRegularExpressionMatch& tag) {
    if (tag.hasCaptured(2)) {
        // 500 becomes 200 and 0 becomes 1. Digits too many for an int read as 0, so they give 1
        // too.
        return QString("<font style=\"font-size:%1px\">")
            .arg(std::clamp(tag.captured(2).toInt(), 1, kLargestSize));
    }
    const QString name = tag.captured(1).toLower();
    QColor color = ParseColor(name);
    // Runs after `ParseColor`, because Qt knows these names too and the lighter shade has to win.
    for (const auto& [shade_name, shade] : kNamedShades) {
        if (name == shade_name) color = QColor(shade);
    }
    // An unknown colour still opens a tag, so that the closing one has its partner.
    return color.isValid() ? QString("<font color=\"%1\">").arg(color.name(QColor::HexArgb)) : "<font>";
}

}  // namespace

QString Literal(QString typed) { return typed.replace('<', kLiteralBracket); }

// Tags go first: unescaped earlier, a typed "<size=20>" would vanish as a tag.
QString PlainText(const QString& markup) { return Unescaped(QString(markup).remove(TagPattern())); }

QColor ParseColor(const QString& text) {
    const bool alpha_last = text.size() == 9 && text.startsWith('#');
    // Qt reads eight digits with alpha first, so "#11223380" is passed on as "#80112233".
    return QColor::fromString(alpha_last ? '#' + text.right(2) + text.mid(1, 6) : text);
}

StyledText Style(const QString& markup) {
    // Plain text is shown without parsing, so it must not be HTML-escaped.
    if (!markup.contains('<')) return {Unescaped(markup)};
    StyledText styled{.text = {}, .format = StyledText::kColored};
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TagPattern().globalMatch(markup)) {
        styled.text += Html(markup.mid(done, tag.capturedStart() - done));
        styled.text += tag.lastCapturedIndex() == 0 ? "</font>" : OpeningTag(tag);
        if (tag.hasCaptured(2)) styled.format = StyledText::kRich;
        done = tag.capturedEnd();
    }
    styled.text += Html(markup.mid(done));
    return styled;
}

}  // namespace koz
