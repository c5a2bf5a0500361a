/*
 * Gathers reports as they are written and hands them to the screen in `Update`. Secrets are masked
 * before a text is cut to length, since a cut through a secret would leave a part that no longer
 * matches.
 */
#include "console/status_board.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include "console/settings.h"
#include "engine/engine.h"
#include "engine/markup.h"

namespace koz {
namespace {

Q_LOGGING_CATEGORY(ConsoleLog, "koz.console")

constexpr int kShownEntries = 30;
constexpr int kShownLength = 400;

QString ForScreen(const QString& text) {
    return Literal(text.size() > kShownLength ? text.left(kShownLength) + "…" : text);
}

}  // namespace

void StatusBoard::WriteLog(const QString& text, const QString& line) {
    // A second text for a waiting line replaces the first but keeps its place, so new lines appear
    // in the order of their first writing.
    const auto waiting = std::ranges::find(unshown_, line, &std::pair<QString, QString>::first);
    if (waiting == unshown_.end()) {
        unshown_.emplace_back(line, text);
    } else {
        waiting->second = text;
    }
}

void StatusBoard::Log(const QString& text) {
    const QString entry = WithoutSecrets(text);
    qCInfo(ConsoleLog).noquote() << entry;
    recent_.append(ForScreen(entry));
    if (recent_.size() > kShownEntries) recent_.removeFirst();
    recent_changed_ = true;
    Logged.Emit(entry);
}

void StatusBoard::Update() {
    // The list is emptied before the loop, so a write made meanwhile waits for the next frame.
    for (const auto& [line, text] : std::exchange(unshown_, {})) ShowLine(line, text);
    if (std::exchange(recent_changed_, false)) Get("DiagnosticText").SetText(recent_.join('\n'));
}

void StatusBoard::ShowLine(const QString& line, const QString& text) {
    Object* row = Get("Reports").Find(line);
    if (!row) {
        row = &GetEngine().Instantiate("console/ResultLogText.qml", &Get("StatusLines"));
        row->SetName(line);
    }
    row->SetText(ForScreen(WithoutSecrets(text)));
}

// Records are reported whole, and a guest's password follows from the device id in one.
QString StatusBoard::WithoutSecrets(QString text) const {
    static const QRegularExpression kDeviceId(R"(("device_?id"\s*:\s*")[^"]*)");
    const QString code = GetEngine().GetConfig().Text(console_setting::kImportCode);
    // Replacing an empty string would put stars between all the characters.
    if (!code.isEmpty()) text.replace(code, "***");
    // The group keeps the key and the opening quote: "device_id":"ab12" becomes "device_id":"***".
    return text.replace(kDeviceId, "\\1***");
}

}  // namespace koz
