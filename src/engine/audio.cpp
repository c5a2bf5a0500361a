/*
 * Turns a sound's base name into a playable effect, filling its table from the built-in resources
 * on first use.
 */
#include "engine/audio.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>

namespace koz {

void Audio::Prepare() {
    if (std::exchange(prepared_, true) || !audible_ || QMediaDevices::audioOutputs().isEmpty()) return;
    for (const QFileInfo& file : QDir(":/assets/sounds").entryInfoList()) {
        auto* sound = new QSoundEffect(this);
        sound->setSource(QUrl("qrc" + file.filePath()));
        sounds_.insert(file.baseName(), sound);
    }
}

void Audio::Play(const QString& name, double volume) {
    // Goes out before any check, so listeners hear of a sound that is missing or cannot be heard.
    Played.Emit(name, volume);
    Prepare();
    if (QSoundEffect* sound = sounds_.value(name)) {
        sound->setVolume(volume);
        sound->play();
    }
}

}  // namespace koz
