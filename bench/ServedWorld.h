#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/SceneTable.h"
#include "data/CommonTransactionManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Presentation.h"
#include "frame/DataStoreManager.h"
#include "frame/ServiceRegistry.h"
#include "net/FileVerMgr.h"
#include "net/LoginMgr.h"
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

    ServedWorld(bool fixedDt, int width, int height, engine::Graphics::eBackend backend,
                double transferWaitSec = engine::ApplicationOptions().transferWaitSec) {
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
        options.transferWaitSec = transferWaitSec;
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

    // Frames until `done`, for at most a minute of real time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            app->Step();
        }
        return true;
    }

    // Logs the fresh device in, reads the player's record when asked, and downloads the files of
    // the version list (stages, models, pictures). A world that cannot get there is no benchmark.
    void LogIn(bool loadPlayer = true) {
        LoginMgr::StartLogin();
        if (!StepUntil([] { return LoginMgr::IsEnd(); }) ||
            LoginMgr::GetState() != LoginMgr::eState::Completed)
            std::abort();
        bool loaded = !loadPlayer;
        if (loadPlayer)
            CommonTransactionManager::Instance().GetPlayerInfo(
                [&](const GetPlayerInfoResponse&) { loaded = true; });
        FileVerMgr::Initialize(1);
        if (!StepUntil([&] { return loaded && FileVerMgr::isReady(); })) std::abort();
    }
};

}  // namespace bench
