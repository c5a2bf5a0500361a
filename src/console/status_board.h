#pragma once

#include <QStringList>
#include <vector>

#include "engine/component.h"

namespace koz {

// What the console reports: named status lines, and a diagnostic log whose newest entries are on the screen
// too. The screen follows once a frame, however much a job writes.
class StatusBoard : public Component {
public:
    using Component::Component;

    // The first text under a name adds a line; later ones replace it.
    void WriteLog(const QString& text, const QString& line);
    // The whole text goes to the logging category "koz.console".
    void Log(const QString& text);

    Event<QString> Logged;

private:
    void Update() override;
    void ShowLine(const QString& line, const QString& text);
    QString WithoutSecrets(QString text) const;

    std::vector<std::pair<QString, QString>> unshown_;  // Line and text.
    QStringList recent_;
    bool recent_changed_ = false;
};

}  // namespace koz
