#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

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

// Frame benchmarks run at the default window size and at the layout size of the game.
inline void BothSizes(benchmark::internal::Benchmark* b) {
    b->Args({540, 960})->Args({1080, 1920});
}
inline int FrameWidth(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}
inline int FrameHeight(const benchmark::State& state) {
    return static_cast<int>(state.range(1));
}
// VANDREL_BENCH_SDL_COPIES=1 leaves textured draws to SDL's software renderer, to weigh the two
// under the same load.
inline void SurfaceCopiesFromEnvironment() {
    const char* sdl = std::getenv("VANDREL_BENCH_SDL_COPIES");
    engine::Graphics::SetSurfaceCopies(!(sdl && sdl[0] == '1'));
}
inline void LabelSize(benchmark::State& state) {
    state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}
