#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Result.h"

// Writes one line per frame, after the frame is drawn: the frame number, a hash of the game's
// state (every object of every scene with its activity, transform and components, text and colour
// of UI graphics, the shared random generator) and a hash of the drawn picture ("-" when nothing
// is read back: no renderer, or a window, whose own renderer may differ by pixels). Two runs of
// the same input script on the fixed-step clock must give the same lines.
class FrameHashes : public engine::FrameSystem {
public:
    FrameHashes() = default;
    ~FrameHashes() override;
    FrameHashes(const FrameHashes&) = delete;
    FrameHashes& operator=(const FrameHashes&) = delete;

    engine::Result<> Open(const std::string& path);
    void OnEndOfFrame() override;

    static uint64_t StateHash(engine::Application& app);
    // The offscreen picture's hash, or none.
    static bool PictureHash(uint64_t& hash);

private:
    std::FILE* m_File = nullptr;
};
