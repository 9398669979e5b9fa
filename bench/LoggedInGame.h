#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BenchData.h"
#include "app/SceneTable.h"
#include "data/CommonTransactionManager.h"
#include "engine/core/Application.h"
#include "frame/DataStoreManager.h"
#include "frame/ServiceRegistry.h"
#include "net/LoginMgr.h"
#include "net/NetworkSettings.h"
#include "support/DevServer.h"

namespace bench {

// The game headless against a devserver of its own on loopback, from a fresh device, logged in.
// Frames are stepped unpaced, on the real clock (a request's time-out counts real seconds).
struct LoggedInGame {
    using MasterSet = std::pair<const char*, bool (*)(std::string_view)>;

    DevServer server;
    std::optional<engine::Application> app;

    // Each session starts from the process's first state: a manager that the previous session's
    // application destroyed would otherwise stay marked gone (and warn on every frame).
    LoggedInGame() { ServiceRegistry::ResetAllForTesting(); }
    ~LoggedInGame() {
        app.reset();
        ServiceRegistry::ResetAllForTesting();
    }
    LoggedInGame(const LoggedInGame&) = delete;
    LoggedInGame& operator=(const LoggedInGame&) = delete;

    // Starts both, maps the named demo master sets and logs in; with `loadPlayer`, then loads the
    // player record. False when the login (or the player's load) did not complete.
    bool Open(std::vector<std::string> serverArgs, std::initializer_list<MasterSet> sets = {},
              bool loadPlayer = false) {
        if (!server.Start(std::move(serverArgs))) return false;
        DataStoreManager::Instance()->DeleteAll();
        NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Localhost);
        NetworkSettings::OverrideUrls(NetworkMgr::eServerType::Localhost, server.BaseUrl(), server.BaseUrl());
        NetworkSettings::OverrideCAFile(server.CaFile().string());
        engine::ApplicationOptions options;
        options.headless = true;
        app.emplace(options);
        RegisterScenes(app->Scenes(), {});
        app->Start("Boot");
        for (auto [name, load] : sets) load(ReadFile(DevDataPath(std::string("master/") + name + ".json")));
        LoginMgr::StartLogin();
        StepUntil([] { return LoginMgr::IsEnd(); });
        if (!loadPlayer) return LoginMgr::GetState() == LoginMgr::eState::Completed;
        bool loaded = false;
        CommonTransactionManager::Instance().GetPlayerInfo(
            [&](const GetPlayerInfoResponse&) { loaded = true; });
        return StepUntil([&] { return loaded; });
    }

    // Steps frames until `done` holds, for at most `frames` frames.
    bool StepUntil(const std::function<bool()>& done, int frames = 100000) {
        for (int i = 0; i < frames && !done(); ++i) app->Step();
        return done();
    }
};

}  // namespace bench
