/*
 * Loops a clip through one QSoundEffect, made on first use and then reused, while `clip` alone
 * decides whether the source counts as playing.
 */
#include "engine/media/AudioSource.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace Engine {

void AudioSource::PlayLooping(const QUrl& value)
{
    Stop();
    clip = value;
    if (clip.isEmpty() || QMediaDevices::defaultAudioOutput().isNull())
        return;
    if (!effect)
        effect = new QSoundEffect(this);
    effect->setSource(clip);
    effect->setLoopCount(QSoundEffect::Infinite);
    effect->play();
}

void AudioSource::Stop()
{
    clip.clear();
    if (effect)
        effect->stop();
}

} // namespace Engine
