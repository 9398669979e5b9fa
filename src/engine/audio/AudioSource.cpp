/*
 * Tracks the playback state of one sound source and drives mixer channels through the current
 * AudioSystem. Play and PlayOneShot register the source on first use; from then on the system
 * calls Tick, which advances fades, notices when clips end and drops finished one-shots. State is
 * kept even when no channel could be started, so a source behaves the same with silent output. The
 * main clip has one channel, while each one-shot has its own entry.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"

namespace engine {

// Copies the settings but no playback state: the copy starts stopped and unregistered, so it never
// shares a channel or a registration with the original.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute) {}

AudioSource::~AudioSource() {
    // The system holds a raw pointer to a registered source, so the source must leave its list
    // before it goes away.
    if (m_Registered)
        if (AudioSystem* a = AudioSystem::Current()) {
            a->StopChannel(m_Channel);
            for (auto& [ch, left] : m_OneShots) a->StopChannel(ch);
            a->Unregister(this);
        }
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    AudioSystem* a = AudioSystem::Current();
    if (!a || !clip) return;
    if (!m_Registered) {
        a->Register(this);
        m_Registered = true;
    }
    // Calling Play again restarts the clip from the beginning on a new channel instead of layering
    // it.
    a->StopChannel(m_Channel);
    a->NotePlay(AudioSystem::eEvent::Play, clip.get(), volume, loop);
    // Muting starts the channel at volume 0 rather than skipping it, so the clip still runs and
    // ends on time. The log line above records the unmuted volume.
    m_Channel = a->StartChannel(clip, loop, mute ? 0.0f : volume);
    m_Playing = true;
    m_Paused = false;
    m_Time = 0;
}

void AudioSource::Stop() {
    if (!m_Playing && m_OneShots.empty()) return;
    AudioSystem* a = AudioSystem::Current();
    if (a) {
        if (m_Playing) a->NotePlay(AudioSystem::eEvent::Stop, clip.get(), volume, loop);
        // The channel may be -1 when nothing could be started; the system ignores negative
        // channels.
        a->StopChannel(m_Channel);
        for (auto& [ch, left] : m_OneShots) a->StopChannel(ch);
    }
    m_OneShots.clear();
    m_Channel = -1;
    m_Playing = false;
    m_Paused = false;
    m_FadeLeft = 0;
}

void AudioSource::Pause() {
    if (!m_Playing || m_Paused) return;
    m_Paused = true;
    if (AudioSystem* a = AudioSystem::Current()) {
        a->NotePlay(AudioSystem::eEvent::Pause, clip.get(), volume, loop);
        // Only the main channel is paused; one-shots play on.
        a->PauseChannel(m_Channel, true);
    }
}

void AudioSource::UnPause() {
    if (!m_Playing || !m_Paused) return;
    m_Paused = false;
    if (AudioSystem* a = AudioSystem::Current()) {
        a->NotePlay(AudioSystem::eEvent::UnPause, clip.get(), volume, loop);
        a->PauseChannel(m_Channel, false);
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    AudioSystem* a = AudioSystem::Current();
    if (!a || !oneShot) return;
    if (!m_Registered) {
        a->Register(this);
        m_Registered = true;
    }
    float v = volume * volumeScale;
    a->NotePlay(AudioSystem::eEvent::PlayOneShot, oneShot.get(), v, false);
    int ch = a->StartChannel(oneShot, false, mute ? 0.0f : v);
    // The length is read after StartChannel because decoding there may be what first fills it in.
    m_OneShots.emplace_back(ch, oneShot->length);
}

void AudioSource::FadeTo(float target, float seconds, bool stopAtEnd) {
    m_FadeFrom = volume;
    m_FadeTo = target;
    m_FadeTotal = seconds;
    m_FadeLeft = seconds;
    m_FadeStop = stopAtEnd;
    // A zero or negative duration jumps to the target at once, since Tick only acts on a fade with
    // time left.
    if (seconds <= 0) {
        volume = target;
        m_FadeLeft = 0;
        Apply();
        if (stopAtEnd) Stop();
    }
}

void AudioSource::Apply() {
    if (AudioSystem* a = AudioSystem::Current()) a->SetChannelVolume(m_Channel, mute ? 0.0f : volume);
}

void AudioSource::Tick(float dt) {
    AudioSystem* a = AudioSystem::Current();
    // On the fixed-step clock the device plays in real time while frames do not: the clip's length
    // on frame time says when it ends, as without a device, so a run does not depend on the machine.
    const Application* app = Application::Current();
    const bool deviceSays = a && a->HasDevice() && !(app && app->Options().fixedDt);
    if (m_FadeLeft > 0) {
        m_FadeLeft = std::max(0.0f, m_FadeLeft - dt);
        // Progress runs from 0 to 1: with 0.5 of 2 seconds left, t is 0.75, so a fade from 1 to 0
        // stands at volume 0.25.
        float t = m_FadeTotal > 0 ? 1.0f - m_FadeLeft / m_FadeTotal : 1.0f;
        volume = m_FadeFrom + (m_FadeTo - m_FadeFrom) * t;
        Apply();
        if (m_FadeLeft == 0 && m_FadeStop) Stop();
    }
    if (m_Playing && !m_Paused) {
        m_Time += dt;
        // The end of a clip played once: the device says, or the clip's length on frame time.
        bool ended = false;
        if (!loop) {
            // Without a usable device the clip ends once its time reaches its length, so a clip of
            // unknown length 0 ends on its first tick. Looping clips never end here.
            if (deviceSays)
                ended = !a->ChannelPlaying(m_Channel);
            else
                ended = !clip || m_Time >= clip->length;
        }
        if (ended) {
            m_Playing = false;
            m_Channel = -1;
        }
    }
    // The countdown runs even when the device decides, but then its value is not consulted.
    for (auto& shot : m_OneShots) shot.second -= dt;
    std::erase_if(m_OneShots, [a, deviceSays](const std::pair<int, float>& s) {
        return deviceSays ? !a->ChannelPlaying(s.first) : s.second <= 0;
    });
}

}  // namespace engine
