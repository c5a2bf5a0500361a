#pragma once

#include <QHash>
#include <QObject>

#include "engine/event.h"

class QSoundEffect;

namespace koz {

// Plays the sounds of assets/sounds. Without a sound device it stays silent.
class Audio : public QObject {
public:
    explicit Audio(bool audible) : audible_(audible) {}

    // Loads every sound, which takes a moment; otherwise the first `Play` does.
    void Prepare();
    // `name` is the file's without ".wav"; `volume` runs from 0 to 1.
    void Play(const QString& name, double volume);

    Event<QString, double> Played;

private:
    const bool audible_;
    bool prepared_ = false;
    QHash<QString, QSoundEffect*> sounds_;
};

}  // namespace koz
