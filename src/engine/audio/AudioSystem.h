#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"

namespace engine {

struct AudioClip;
class AudioSource;

// Plays sources through SDL2_mixer when a device opens, else silently (the null backend). Both
// keep a log of what was played, for tests and playthroughs.
class AudioSystem : public FrameSystem {
public:
    enum class eEvent { Play, PlayOneShot, Stop, Pause, UnPause };
    struct Record {
        eEvent event = eEvent::Play;
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        int64_t frame = 0;
    };

    AudioSystem();
    ~AudioSystem() override;

    static AudioSystem* Current() { return s_Current; }

    // Tries the sound device when asked; false (null backend) when none opens.
    bool Open(bool tryDevice);
    bool HasDevice() const { return m_Device; }

    const std::vector<Record>& Log() const { return m_Log; }
    void ClearLog() { m_Log.clear(); }

    // Per frame: fades, ends of clips, volumes.
    void OnEndOfFrame() override;

    // Called by sources.
    void NotePlay(eEvent event, const AudioClip* clip, float volume, bool loop);
    int StartChannel(const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
    void StopChannel(int channel);
    void PauseChannel(int channel, bool paused);
    void SetChannelVolume(int channel, float volume);
    bool ChannelPlaying(int channel) const;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

private:
    struct Chunk;
    Chunk* Decode(const std::shared_ptr<AudioClip>& clip);

    static inline AudioSystem* s_Current = nullptr;
    bool m_Device = false;
    bool m_AudioInit = false;
    std::vector<Record> m_Log;
    std::vector<AudioSource*> m_Sources;
    std::unordered_map<const AudioClip*, std::unique_ptr<Chunk>> m_Chunks;
};

}  // namespace engine
