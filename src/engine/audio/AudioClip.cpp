#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
uint32_t Le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
}  // namespace

float WavLength(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return 0.0f;
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le32(b, at + 4);
        if (b.compare(at, 4, "fmt ") == 0 && at + 16 <= b.size() && size >= 16)
            byteRate = Le32(b, at + 8 + 8);
        if (b.compare(at, 4, "data") == 0) {
            uint32_t available = static_cast<uint32_t>(std::min<size_t>(size, b.size() - at - 8));
            return byteRate > 0 ? static_cast<float>(available) / static_cast<float>(byteRate) : 0.0f;
        }
        if (size > b.size()) break;
        at += 8 + size + (size & 1);
    }
    return 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->bytes = std::move(bytes);
    clip->length = WavLength(clip->bytes);
    return clip;
}

}  // namespace engine

#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

bool LoadAsset(std::string_view path, std::shared_ptr<AudioClip>& out) {
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<AudioClip>>();
    std::string key(path);
    if (auto it = cache->find(key); it != cache->end()) return out = it->second, true;
    for (const char* ext : {".wav", ".ogg", ".mp3", ""}) {
        if (auto bytes = Resources::LoadText(key + ext)) {
            size_t slash = key.rfind('/');
            out = AudioClip::Create(slash == std::string::npos ? key : key.substr(slash + 1),
                                    std::move(*bytes));
            if (std::string_view(ext) == ".mp3") out->format = AudioClip::eFormat::Mpeg;
            cache->emplace(key, out);
            return true;
        }
    }
    Log::Error("Audio: no clip " + key);
    return false;
}

}  // namespace engine
