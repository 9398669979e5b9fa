#pragma once

#include <cstdlib>
#include <memory>

#include "engine/core/Application.h"
#include "engine/render/Presentation.h"

// An empty scene on the virtual clock, drawn to an offscreen surface of w x h pixels, without
// sound: the ground the drawing benchmarks build their screens on.
struct OffscreenWorld {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Presentation> presentation;

    OffscreenWorld(int w, int h) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::ApplicationOptions options;
        options.fixedDt = true;
        options.headless = true;
        app = std::make_unique<engine::Application>(options);
        app->Scenes().Register("Empty", nullptr);
        app->Start("Empty");
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions p;
        p.backend = engine::Graphics::eBackend::Offscreen;
        p.width = w;
        p.height = h;
        p.audio = false;
        presentation->Open(p);
    }
    ~OffscreenWorld() {
        presentation.reset();
        app.reset();
    }
};
