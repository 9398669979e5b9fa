// vandrel-devserver: a stand-in game and download server for local play and tests.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Paths.h"
#include "frame/ServiceRegistry.h"
#include "rules/RulesServices.h"
#include "server/GameServer.h"
#include "server/ServerLog.h"
#include "server/ServerOptions.h"

int main(int argc, char** argv) {
    // The devserver runs the game's rules and shows no screen: the rules' services alone.
    ServiceRegistry::StartRun({&RegisterRulesServices});
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::Result<ServerOptions> options = ServerOptions::Parse(args);
    if (!options) {
        std::fprintf(stderr, "vandrel-devserver: %s\n%s", options.Error().c_str(), ServerOptions::c_usage);
        return 2;
    }
    if (options->help) {
        std::fputs(ServerOptions::c_usage, stdout);
        return 0;
    }
    std::error_code ec;
    options->dataDir = std::filesystem::absolute(options->dataDir, ec);
    if (!options->faultsFile.empty())
        options->faultsFile = std::filesystem::absolute(options->faultsFile, ec);

    engine::Log::SetTimeStamps(true);
    // The game code the server runs keeps its device files (the key-value store among them) in
    // the user's data folder; pointed there, it would hold the player's own store open and write it.
    for (auto folder :
         {engine::Paths::eFolder::Data, engine::Paths::eFolder::Cache, engine::Paths::eFolder::Config})
        engine::Paths::SetOverride(folder, options->dataDir / "device");

    // A client that goes away mid-answer must not end the process.
    ::signal(SIGPIPE, SIG_IGN);
    // SIGTERM and SIGINT are taken by one thread, so no worker is interrupted by them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    GameServer server(*options);
    if (engine::Result<> opened = server.Open(); !opened) {
        ServerLog::Error(opened.Error());
        return 1;
    }

    std::atomic<bool> done{false};
    std::thread signalThread([&] {
        const timespec slice{0, 200 * 1000 * 1000};
        while (!done) {
            int sig = sigtimedwait(&stopSignals, nullptr, &slice);
            if (sig == SIGTERM || sig == SIGINT) {
                ServerLog::Info(sig == SIGTERM ? "SIGTERM: stopping" : "SIGINT: stopping");
                server.Stop();
                return;
            }
        }
    });

    std::printf("vandrel-devserver listening on https://127.0.0.1:%d ca=%s\n", server.Port(),
                server.Tls().caCert.c_str());
    std::fflush(stdout);

    bool ok = server.Run();
    done = true;
    signalThread.join();
    if (!ok) {
        ServerLog::Error("the server stopped listening");
        return 1;
    }
    ServerLog::Info("stopped");
    return 0;
}
