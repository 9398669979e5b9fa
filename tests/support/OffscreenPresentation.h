#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/render/Presentation.h"

// The presentation layer of a test: drawing offscreen at the given size (0 keeps the default
// window size), no audio device. None when it cannot be opened.
inline std::unique_ptr<engine::Presentation> OpenOffscreenPresentation(engine::Application& app,
                                                                       int width = 0, int height = 0) {
    auto presentation = std::make_unique<engine::Presentation>(app);
    engine::PresentationOptions options;
    options.backend = engine::Graphics::eBackend::Offscreen;
    if (width > 0) options.width = width;
    if (height > 0) options.height = height;
    options.audio = false;
    if (!presentation->Open(options).IsOk()) return nullptr;
    return presentation;
}
