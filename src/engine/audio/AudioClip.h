#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// A sound handed over by the loaders: its name and its encoded bytes (the file as stored). The
// flags say how a player is to use it; nothing here decodes or plays.
struct AudioClip {
    enum class eFormat { Unknown, Mpeg };

    std::string name;
    std::string bytes;
    // Not positioned in space.
    bool is2D = true;
    // Read from its file as it plays rather than decoded whole.
    bool stream = false;
    eFormat format = eFormat::Unknown;
    // Length in seconds; 0 while unknown. Create measures WAV data; the mixer measures the
    // rest when it decodes the clip.
    float length = 0.0f;

    static std::shared_ptr<AudioClip> Create(std::string name, std::string bytes);
};

// Seconds of sound in a RIFF WAVE file; 0 for anything else.
float WavLength(const std::string& bytes);

// Whether the bytes read as a sound file the mixer plays: RIFF WAVE with its format and data,
// an Ogg stream's first page, or MPEG audio whose first frame is followed by another (or ends the
// file). Without an audio device the mixer cannot be asked, so the structure is read here.
// Fails with the reason.
Result<> CheckSoundData(std::string_view bytes);

}  // namespace engine

#include <string_view>

namespace engine {
// Clips packed under the content root ("Sound/se01" finds se01.wav, .ogg or .mp3), cached.
bool LoadAsset(std::string_view path, std::shared_ptr<AudioClip>& out);
}  // namespace engine
