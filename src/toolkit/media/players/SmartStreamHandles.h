/*
 * Declares the controls of a stream player as components that hold state for QML to draw. The base
 * class attaches a control when it is enabled, and each subclass says in `Register` which events
 * it follows. Controls do not know each other: they meet only through the player they share.
 */
#pragma once

#include "toolkit/media/players/SmartStreamPlayer.h"

namespace Tillora {

/// One control of a player. It holds the control's state; `PlayerControls.qml` draws them all.
class SmartStreamHandle : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Tillora::SmartStreamPlayer* smartStreamPlayer MEMBER smartStreamPlayer)

public:
    SmartStreamPlayer* GetRegisteredPlayer() const { return smartStreamPlayer; }

    // To be set before the control is enabled. `Register` runs only then, so a player assigned
    // later is not listened to until the control is enabled again.
    Ref<SmartStreamPlayer> smartStreamPlayer;

protected:
    void OnWake() override;
    // Final, so that the null check stands in one place; subclasses do their set-up in `Register`,
    // which gets a player that exists.
    void OnEnable() final;
    /// Listens to the player until the control is disabled.
    virtual void Register(SmartStreamPlayer& player) = 0;
};

// Polls the time while the media plays; the end of a seek updates it for a paused player too.
class SmartStreamCurrentTimeText : public SmartStreamHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textLabel MEMBER textLabel NOTIFY changed)

public:
    QString textLabel;

protected:
    void Register(SmartStreamPlayer& player) override;
    void OnUpdate() override;

private:
    void ShowTime(float time);
};

// Needs no polling, as it takes the length on being enabled and whenever new media is ready.
class SmartStreamLengthText : public SmartStreamHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textLabel MEMBER textLabel NOTIFY changed)

public:
    QString textLabel;

protected:
    void Register(SmartStreamPlayer& player) override;
};

/// Shown until the media is ready, and during a seek.
class SmartStreamLoadingIcon : public SmartStreamHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)

public:
    bool shown = true;

protected:
    void Register(SmartStreamPlayer& player) override;
};

class SmartStreamPlayPauseButton : public SmartStreamHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playing MEMBER playing NOTIFY changed)

public:
    Q_INVOKABLE void Click();

    // Not raised when a stream becomes ready and starts by itself; only `playing` changes then.
    Event<bool /*playing*/> PlayPauseStateChanged;
    bool playing = false;

protected:
    void Register(SmartStreamPlayer& player) override;

private:
    void ReportState();
};

// The value comes from playback until the handle is pressed, and from the pointer on release.
class SmartStreamProgressSlider : public SmartStreamHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value MEMBER value NOTIFY changed)
    Q_PROPERTY(int sampleeEveryNFrames MEMBER sampleeEveryNFrames)

public:
    // Comes before `PointerUp`, because it notes whether the media was playing; the seek uses that
    // to decide whether to play on.
    Q_INVOKABLE void PointerDown();
    Q_INVOKABLE void PointerUp(float sliderValue);

    /// From 0 to 1.
    float value = 0;
    // 1 samples in each playing frame; larger numbers update the handle less often.
    int sampleeEveryNFrames = 5;

protected:
    void Register(SmartStreamPlayer& player) override;
    void OnUpdate() override;

private:
    int sampleEveryNFramesAcc = 0;
};

/// A control of the sound, which can hide when the media has none.
class SmartStreamAudioHandle : public SmartStreamHandle {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hideIfNoAudio MEMBER hideIfNoAudio)
    Q_PROPERTY(bool shown MEMBER shown NOTIFY changed)

public:
    bool hideIfNoAudio = true;
    bool shown = true;

protected:
    void Register(SmartStreamPlayer& player) override;
    // Called only when there is a player and it has audio, so an implementation may use
    // `smartStreamPlayer` unchecked.
    virtual void ShowAudioState() = 0;
    virtual void OnNoAudioHook() {}
};

class SmartStreamMuteButton : public SmartStreamAudioHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool muted MEMBER muted NOTIFY changed)

public:
    Q_INVOKABLE void MuteOrUnmute();

    Event<bool /*muted*/> MuteChanged;
    bool muted = false;

protected:
    void ShowAudioState() override { Set(muted, smartStreamPlayer->GetAudioMute()); }
};

// The player has no event for a changed volume, so a change made elsewhere shows only when the
// next stream is ready or this slider is moved.
class SmartStreamVolumeSlider : public SmartStreamAudioHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value MEMBER value NOTIFY changed)

public:
    Q_INVOKABLE void SetVolume(float sliderValue);

    float value = 1;

protected:
    void ShowAudioState() override { Set(value, smartStreamPlayer->GetAudioVolume()); }
};

} // namespace Tillora
