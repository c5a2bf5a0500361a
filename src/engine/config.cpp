/*
 * Fills a table of texts from the built-in defaults and then lets an operator's file or `Set`
 * replace single values.
 */
#include "engine/config.h"

#include <QFileInfo>
#include <QSettings>

namespace koz {
namespace {

// QSettings reads a value with commas as a list.
QString TextOf(const QSettings& file, const QString& key) { return file.value(key).toStringList().join(','); }

}  // namespace

Config::Config() {
    const QSettings defaults(":/config/koz.ini", QSettings::IniFormat);
    for (const QString& key : defaults.allKeys()) values_.insert(key, TextOf(defaults, key));
}

std::optional<QString> Config::Load(const QString& path) {
    // Checked first because QSettings takes a missing file for an empty one and reports no error.
    if (const QFileInfo info(path); !info.isFile() || !info.isReadable()) return "cannot read " + path;
    const QSettings file(path, QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    if (file.status() != QSettings::NoError) return path + " is not a settings file";
    for (const QString& key : keys) {
        // The defaults double as the list of allowed keys, so a misspelt one is reported and not
        // silently ignored.
        if (!values_.contains(key)) return path + ": unknown setting " + key;
        values_[key] = TextOf(file, key);
    }
    return std::nullopt;
}

QString Config::Text(const QString& key) const {
    // An unknown key is logged and reads as an empty text, which `Matches` turns down.
    if (!values_.contains(key)) qCritical("config/koz.ini has no setting %s", qPrintable(key));
    return values_.value(key);
}

void Config::Set(const QString& key, const QString& value) {
    if (!values_.contains(key)) qCritical("config/koz.ini has no setting %s", qPrintable(key));
    values_[key] = value;
}

}  // namespace koz
