#pragma once

#include <cstdlib>
#include <memory>

#include "app/SceneTable.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Presentation.h"
#include "frame/DataStoreManager.h"
#include "frame/ServiceRegistry.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "support/DevServer.h"

namespace bench {

// A devserver of the benchmark program's own, started on first use and left to the process's end.
inline DevServer& Server() {
    static DevServer* server = [] {
        auto* s = new DevServer();
        if (!s->Start({"--seed", "7"})) std::abort();
        return s;
    }();
    return *server;
}

// The game headless against that devserver from a fresh device, with every scene registered and a
// seeded random, drawn to an offscreen surface of w x h without sound. Nothing runs until Start.
struct ServedWorld {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Presentation> presentation;

    ServedWorld(bool fixedDt, int width, int height, engine::Graphics::eBackend backend) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        ServiceRegistry::ResetAllForTesting();
        DataStoreManager::Instance()->DeleteAll();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, Server().BaseUrl(),
                                      Server().BaseUrl());
        NetworkSettings::OverrideCAFile(Server().CaFile().string());
        engine::Random::InitState(7);
        engine::ApplicationOptions options;
        options.fixedDt = fixedDt;
        options.headless = true;
        app = std::make_unique<engine::Application>(options);
        presentation = std::make_unique<engine::Presentation>(*app);
        engine::PresentationOptions p;
        p.backend = backend;
        p.width = width;
        p.height = height;
        p.audio = false;
        presentation->Open(p);
        RegisterScenes(app->Scenes(), {});
    }
    ~ServedWorld() {
        presentation.reset();
        app.reset();
        ServiceRegistry::ResetAllForTesting();
    }
    ServedWorld(const ServedWorld&) = delete;
    ServedWorld& operator=(const ServedWorld&) = delete;
};

}  // namespace bench
