/*
 * Keeps settings as strings in memory, reads them from a JSON file once at construction and writes
 * them all back in Save, which the destructor also calls. Numbers are stored as text and parsed by
 * the getters.
 */
#include "engine/stored_settings.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <cmath>

namespace koz {

StoredSettings::StoredSettings(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (path_.isEmpty() || !file.open(QIODevice::ReadOnly)) return;
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = stored.begin(); entry != stored.end(); ++entry) {
        // A number in the file becomes text too, so 3 is kept as "3" and GetInt can read it.
        values_.insert(entry.key(), entry.value().toVariant().toString());
    }
}

StoredSettings::~StoredSettings() { Save(); }

int StoredSettings::GetInt(const QString& key, int fallback) const {
    bool ok = false;
    // A missing key yields an empty string, which fails to parse just as "2.5" does, and so gives
    // the fallback.
    const int value = values_.value(key).toInt(&ok);
    return ok ? value : fallback;
}

double StoredSettings::GetFloat(const QString& key, double fallback) const {
    bool ok = false;
    const double value = values_.value(key).toDouble(&ok);
    // Text such as "inf" or "nan" parses successfully, hence the second test.
    return ok && std::isfinite(value) ? value : fallback;
}

void StoredSettings::SetFloat(const QString& key, double value) {
    SetString(key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void StoredSettings::SetString(const QString& key, const QString& value) {
    // Compared before the assignment, so that storing an equal value causes no write. Has tells a
    // missing key from a stored empty string.
    changed_ |= !Has(key) || values_[key] != value;
    values_[key] = value;
}

void StoredSettings::Save() {
    // The flag is cleared before writing, so a failed save warns once and is tried again only
    // after another change.
    if (!std::exchange(changed_, false) || path_.isEmpty()) return;
    QJsonObject stored;
    for (const auto& [key, value] : values_.asKeyValueRange()) stored[key] = value;

    QDir().mkpath(QFileInfo(path_).absolutePath());
    // The data goes to a temporary file that replaces the old one on commit, so a failure leaves
    // the earlier settings intact.
    QSaveFile file(path_);
    // The account's session is among the settings, so the file is for its owner alone.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(QJsonDocument(stored).toJson()) >= 0 && file.commit();
    if (!saved)
        qWarning("Cannot save the settings in %s: %s", qPrintable(path_), qPrintable(file.errorString()));
}

}  // namespace koz
