/*
 * Wraps SDL_mixer for audio sources: it opens the device, decodes clips into cached chunks and
 * controls channels by number. Without a device, channel calls do nothing and StartChannel returns
 * -1, while the play log is still written. Registered sources are ticked at the end of each frame
 * with unscaled time. Sources are held as raw pointers and must unregister before they are
 * destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

struct AudioSystem::Chunk {
    std::weak_ptr<AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

AudioSystem::AudioSystem() {
    s_Current = this;
}

AudioSystem::~AudioSystem() {
    // Sources stop while this system is still current, so that their Stop can reach it. Chunks are
    // then freed before the mixer closes, and the SDL subsystem they rely on goes last.
    for (AudioSource* s : m_Sources) s->Stop();
    m_Chunks.clear();
    if (m_Device) Mix_CloseAudio();
    if (m_AudioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (s_Current == this) s_Current = nullptr;
}

bool AudioSystem::Open(bool tryDevice) {
    // Opening again keeps the device already open and reports it.
    if (!tryDevice || m_Device) return m_Device;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound (") + SDL_GetError() + "); playing silently");
        return false;
    }
    m_AudioInit = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no sound device (") + Mix_GetError() + "); playing silently");
        // Undoes the successful subsystem start, and clearing the flag keeps the destructor from
        // quitting it a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_AudioInit = false;
        return false;
    }
    Mix_AllocateChannels(64);
    m_Device = true;
    return true;
}

void AudioSystem::NotePlay(eEvent event, const AudioClip* clip, float volume, bool loop) {
    m_Log.push_back(Record{event, clip ? clip->name : std::string(), volume, loop, Time::frameCount()});
}

AudioSystem::Chunk* AudioSystem::Decode(const std::shared_ptr<AudioClip>& clip) {
    auto& slot = m_Chunks[clip.get()];
    // The cache is keyed by address, which a new clip may reuse after the old one is freed; the
    // expired weak pointer exposes that and forces a fresh decode. A failed decode stays cached
    // too, so it is tried and logged once per clip.
    if (slot && !slot->clip.expired()) return slot.get();
    slot = std::make_unique<Chunk>();
    slot->clip = clip;
    SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
    slot->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!slot->chunk) {
        Log::Warning("audio: cannot decode " + clip->name + ": " + Mix_GetError());
    } else if (clip->length <= 0) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        // The chunk is already converted to the device format, so its size gives the length:
        // 176400 bytes at 44100 Hz, 2 channels and 2 bytes per sample are 1 second.
        if (freq > 0 && channels > 0 && bytes > 0)
            clip->length =
                static_cast<float>(slot->chunk->alen) / static_cast<float>(freq * channels * bytes);
    }
    return slot.get();
}

int AudioSystem::StartChannel(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    if (!m_Device || !clip) return -1;
    Chunk* c = Decode(clip);
    if (!c || !c->chunk) return -1;
    // The first -1 asks for any free channel, and the result is -1 when all are busy. For the loop
    // count, -1 repeats for good and 0 plays once.
    int channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 128)));
    return channel;
}

void AudioSystem::StopChannel(int channel) {
    if (m_Device && channel >= 0) Mix_HaltChannel(channel);
}

void AudioSystem::PauseChannel(int channel, bool paused) {
    if (!m_Device || channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void AudioSystem::SetChannelVolume(int channel, float volume) {
    // Volumes are limited to 0..1 and scaled to the mixer's 0..128, so 0.5 becomes 64 and 1.5
    // becomes 128.
    if (m_Device && channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 128)));
}

bool AudioSystem::ChannelPlaying(int channel) const {
    // The mixer counts a paused channel as playing, so pausing does not look like an end.
    return m_Device && channel >= 0 && Mix_Playing(channel) != 0;
}

void AudioSystem::Register(AudioSource* source) {
    m_Sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(m_Sources, source);
}

void AudioSystem::OnEndOfFrame() {
    const float dt = Time::unscaledDeltaTime();
    // Walks a copy, so a change to the source list during a tick cannot invalidate the loop.
    for (AudioSource* s : std::vector<AudioSource*>(m_Sources)) s->Tick(dt);
}

}  // namespace engine
