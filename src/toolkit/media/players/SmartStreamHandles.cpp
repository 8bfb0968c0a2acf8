/*
 * Connects the controls to a player: on being enabled, each control copies the player's state
 * where it needs to and then follows its events. The time text and the slider also poll in
 * `OnUpdate`, as no event reports ordinary progress. Commands go to the player, and what a control
 * then shows is mostly read back from it.
 */
#include "toolkit/media/players/SmartStreamHandles.h"

#include "toolkit/media/SmartMediaUtils.h"

namespace Tillora {

void SmartStreamHandle::OnWake()
{
    if (!smartStreamPlayer) {
        Log::Error("SmartAudioPlayer was not initialized in this SmartAudioHandle component. Set the SmartAudioPlayer "
                   "component at the Editor");
    }
}

void SmartStreamHandle::OnEnable()
{
    if (smartStreamPlayer)
        Register(*smartStreamPlayer);
}

void SmartStreamCurrentTimeText::Register(SmartStreamPlayer& player)
{
    // The player may have been in use before this control was enabled, so the text does not wait
    // for an event.
    ShowTime(player.GetCurrentTime());
    Listen(player.OnSeekCompleted, &SmartStreamCurrentTimeText::ShowTime);
}

void SmartStreamCurrentTimeText::OnUpdate()
{
    if (smartStreamPlayer && smartStreamPlayer->IsPlaying() && smartStreamPlayer->GetLength() > 0)
        ShowTime(smartStreamPlayer->GetCurrentTime());
}

void SmartStreamCurrentTimeText::ShowTime(float time)
{
    Set(textLabel, SmartMediaUtils::FormatTime(time));
}

void SmartStreamLengthText::Register(SmartStreamPlayer& player)
{
    const auto show = [this](float length) { Set(textLabel, SmartMediaUtils::FormatTime(length)); };
    show(player.GetLength());
    Listen(player.OnStreamReadyToPlay, show);
}

void SmartStreamLoadingIcon::Register(SmartStreamPlayer& player)
{
    const auto hide = [this] { Set(shown, false); };
    Listen(player.OnSeekStarted, [this] { Set(shown, true); });
    Listen(player.OnSeekCompleted, hide);
    Listen(player.OnStreamReadyToPlay, hide);
    Listen(player.OnStreamFailed, hide);
}

void SmartStreamPlayPauseButton::Register(SmartStreamPlayer& player)
{
    Set(playing, player.IsPlaying());
    for (auto* event : {&player.OnPlay, &player.OnPause, &player.OnStop, &player.OnStreamFailed})
        Listen(*event, &SmartStreamPlayPauseButton::ReportState);
    Listen(player.OnStreamReadyToPlay, [this] { Set(playing, true); }); // a video starts without `OnPlay`
}

void SmartStreamPlayPauseButton::Click()
{
    // `Play` and `Pause` do nothing during a seek, so a click is ignored until it has ended.
    if (!smartStreamPlayer || smartStreamPlayer->IsSeeking())
        return;
    if (smartStreamPlayer->IsPlaying())
        smartStreamPlayer->Pause();
    else
        smartStreamPlayer->Play();
    ReportState();
}

void SmartStreamPlayPauseButton::ReportState()
{
    // The state is asked of the player, not toggled, because `Play` may have refused, for example
    // when nothing is prepared.
    Set(playing, smartStreamPlayer->IsPlaying());
    PlayPauseStateChanged.Raise(playing);
}

void SmartStreamProgressSlider::Register(SmartStreamPlayer& player)
{
    Set(value, 0);
    Listen(player.OnStreamReadyToPlay, [this] { Set(value, 0); });
}

void SmartStreamProgressSlider::PointerDown()
{
    if (smartStreamPlayer)
        smartStreamPlayer->PrepareForSeek();
}

void SmartStreamProgressSlider::PointerUp(float sliderValue)
{
    if (!smartStreamPlayer)
        return;
    // A handle at 0.25 of a 120 s stream seeks to 30 s. Without a known length the handle goes
    // back to 0.
    const float length = smartStreamPlayer->GetLength();
    smartStreamPlayer->TrySeek(length * sliderValue);
    value = length > 0 ? sliderValue : 0;
    emit changed(); // even for the same value: the handle has been moved away from it
}

void SmartStreamProgressSlider::OnUpdate()
{
    // The counter comes last in the condition, so it advances only in frames that play. With 5,
    // four frames return here and the fifth takes a sample. The length test also guards the
    // division below.
    if (!smartStreamPlayer || !smartStreamPlayer->IsPlaying() || smartStreamPlayer->GetLength() <= 0
        || ++sampleEveryNFramesAcc < sampleeEveryNFrames)
        return;
    sampleEveryNFramesAcc = 0;
    Set(value, smartStreamPlayer->GetCurrentTime() / smartStreamPlayer->GetLength());
}

void SmartStreamAudioHandle::Register(SmartStreamPlayer& player)
{
    Listen(player.OnStreamReadyToPlay, [this] {
        // Whether there is sound is asked only now, since a video player learns it from the
        // prepared media.
        const bool audible = smartStreamPlayer->HasAudio();
        if (audible)
            ShowAudioState();
        else
            OnNoAudioHook();
        Set(shown, audible || !hideIfNoAudio);
    });
}

void SmartStreamMuteButton::MuteOrUnmute()
{
    if (!smartStreamPlayer || !smartStreamPlayer->HasAudio())
        return;
    smartStreamPlayer->SetAudioMute(!smartStreamPlayer->GetAudioMute());
    // `muted` is read back from the player before the event, so listeners get the state that is in
    // force.
    ShowAudioState();
    MuteChanged.Raise(muted);
}

void SmartStreamVolumeSlider::SetVolume(float sliderValue)
{
    if (!smartStreamPlayer || !smartStreamPlayer->HasAudio())
        return;
    smartStreamPlayer->SetAudioVolume(sliderValue);
    ShowAudioState();
}

} // namespace Tillora
