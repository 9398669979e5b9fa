#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->bytes = std::move(bytes);
    return clip;
}

}  // namespace engine
