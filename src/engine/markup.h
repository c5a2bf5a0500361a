#pragma once

#include <QColor>
#include <QString>

// Texts understand <color=...> and <size=...> in any letter case, and nothing else.
namespace koz {

// Wrap whatever a person typed in this before it becomes (part of) a shown text. The length is kept.
QString Literal(QString typed);

// What a reader sees of a text.
QString PlainText(const QString& markup);

// "#RRGGBB", "#RRGGBBAA" or a name; invalid when it is none of them.
QColor ParseColor(const QString& text);

// A text in the cheapest of Qt's formats that can show it.
struct StyledText {
    enum Format { kPlain = 0, kRich = 1, kColored = 4 };  // The values of QML's Text.textFormat.
    QString text;
    Format format = kPlain;
};
StyledText Style(const QString& markup);

}  // namespace koz
