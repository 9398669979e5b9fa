#pragma once

#include <memory>
#include <string>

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

    static std::shared_ptr<AudioClip> Create(std::string name, std::string bytes);
};

}  // namespace engine
