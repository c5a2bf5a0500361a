#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace koz {

// The operator's settings: addresses, keys, codes and ids, by "section/key".
// config/koz.ini documents them all and is built in as the defaults.
class Config {
public:
    Config();

    // Lays a file over the defaults. Answers what is wrong with it, if anything.
    std::optional<QString> Load(const QString& path);

    QString Text(const QString& key) const;
    void Set(const QString& key, const QString& value);
    // Whether `typed` is the code or keyword under `key`. An empty setting matches nothing.
    bool Matches(const QString& key, const QString& typed) const {
        return !typed.isEmpty() && typed == Text(key);
    }

private:
    QHash<QString, QString> values_;
};

}  // namespace koz
