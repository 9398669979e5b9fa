#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Fields.h"

namespace engine {

// Plays a clip, once or looping, at a volume that can fade. Time follows the real clock (sound
// does not slow with the time scale).
class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    FIELDS(clip, volume, loop, playOnAwake, mute)

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` over whatever plays now, at volume * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const { return m_Playing && !m_Paused; }
    // Seconds since Play.
    float time() const { return m_Time; }

    // Moves the volume to `target` over `seconds`; with stopAtEnd the source stops there.
    void FadeTo(float target, float seconds, bool stopAtEnd = false);
    bool IsFading() const { return m_FadeLeft > 0; }

    // Per frame, from the audio system.
    void Tick(float dt);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Apply();
    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0;
    int m_Channel = -1;
    std::vector<std::pair<int, float>> m_OneShots;  // channel, seconds left
    float m_FadeFrom = 0, m_FadeTo = 0, m_FadeTotal = 0, m_FadeLeft = 0;
    bool m_FadeStop = false;
    bool m_Registered = false;
};

}  // namespace engine
