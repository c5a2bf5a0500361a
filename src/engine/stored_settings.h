#pragma once

#include <QHash>
#include <QString>

namespace koz {

// The player's key-value settings on this device. A value that is missing or unreadable gives the fallback.
class StoredSettings {
public:
    // With an empty path nothing is kept beyond this object. A damaged file counts as empty.
    explicit StoredSettings(QString path = {});
    ~StoredSettings();
    Q_DISABLE_COPY(StoredSettings)

    bool Has(const QString& key) const { return values_.contains(key); }
    int GetInt(const QString& key, int fallback = 0) const;
    double GetFloat(const QString& key, double fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const {
        return values_.value(key, fallback);
    }

    void SetInt(const QString& key, int value) { SetString(key, QString::number(value)); }
    void SetFloat(const QString& key, double value);
    void SetString(const QString& key, const QString& value);
    void Remove(const QString& key) { changed_ |= values_.remove(key); }

    // Writes the file if anything changed; the engine does so after every frame.
    void Save();

private:
    const QString path_;
    QHash<QString, QString> values_;
    bool changed_ = false;
};

}  // namespace koz
