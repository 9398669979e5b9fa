/*
 * Starts the game from its command line, runs it until it ends and turns the outcome into an exit
 * code. The flags shape each later step: random seed and network settings, then the application
 * and its presentation, then optional per-frame helpers, then the scenes. The helpers and the
 * script probe are locals of main handed over by pointer, so they must stay in scope until Run
 * returns. Bad arguments end with 2 and a failed set-up with 1; otherwise the application's own
 * code comes back, except that a failed player dump turns 0 into 1.
 */
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/Flags.h"
#include "app/FrameHashes.h"
#include "app/QuestDevStart.h"
#include "app/SceneTable.h"
#include "app/ScriptProbe.h"
#include "app/ServiceTable.h"
#include "data/PlayerDataManager.h"
#include "device/DeviceDialogs.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/OpenURL.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Presentation.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"
#include "rules/RulesServices.h"
#if VANDREL_DEBUG_GUI
#include "engine/debug/DebugOverlay.h"
#endif
#include "net/NetworkSettings.h"
#include "title/StartupMarks.h"

namespace {

// Says when the first frame has been drawn (end of frame comes after the render).
class FirstFrameMark : public engine::FrameSystem {
public:
    void OnEndOfFrame() override {
        // End of frame comes round every frame; the flag lets just the first one print.
        if (m_Done) return;
        m_Done = true;
        startup_marks::Print("first-frame");
    }

private:
    bool m_Done = false;
};

// Ends the process at a frame without a word, as a phone's system kills a game.
class KillAtFrame : public engine::FrameSystem {
public:
    explicit KillAtFrame(int64_t frame) : m_Frame(frame) {}
    void OnInput() override {
        // With >= the kill still comes if the count is already past the frame when input is first
        // polled. SIGKILL cannot be caught, so no destructor runs and no stdio buffer is flushed.
        if (engine::Time::frameCount() >= m_Frame) std::raise(SIGKILL);
    }

private:
    int64_t m_Frame;
};

}  // namespace

int main(int argc, char** argv) {
    // The game shows screens: it lists their services beside the rules' own.
    ServiceRegistry::StartRun({&RegisterRulesServices, &RegisterScreenServices});
    engine::Result<Flags> flags = Flags::Parse(argc, argv);
    if (!flags) {
        std::fprintf(stderr, "vandrel: %s\n%s", flags.Error().c_str(), Flags::Usage());
        return 2;
    }
    if (flags->help) {
        std::fputs(Flags::Usage(), stdout);
        return 0;
    }
    // Seeded before the application is built, so draws made while the first scene starts already
    // follow the seed. Without the flag nothing is seeded here.
    if (flags->seed) engine::Random::InitState(*flags->seed);
    if (flags->serverType) {
        auto type = NetworkSettings::ParseServerType(*flags->serverType);
        // An unknown name ends the run here instead of falling back to the configured server.
        if (!type) {
            std::fprintf(stderr, "vandrel: unknown server type '%s'\n", flags->serverType->c_str());
            return 2;
        }
        NetworkSettings::OverrideServerType(*type);
    }
    // The packed configuration names the release server, which a developer's machine cannot
    // reach: say once how to play locally, as the game itself would only show its network error.
    if (!flags->serverType && NetworkSettings::ServerType() != NetworkMgr::eServerType::Offline)
        std::fputs(
            "vandrel: no --server-type given, so the game talks to the server of "
            "content/Config/Servers.json;\n"
            "         to play locally run scripts/play (it starts a devserver), or pass --server-type "
            "Offline\n",
            stderr);
    // Applies to the server type in force at this point, so the type override above has to come
    // first. The one address fills both URL arguments.
    if (flags->serverUrl)
        NetworkSettings::OverrideUrls(NetworkSettings::ServerType(), *flags->serverUrl, *flags->serverUrl);
    if (flags->caFile) NetworkSettings::OverrideCAFile(*flags->caFile);

    // A windowed run hands web pages to the desktop's browser; headless runs only record them.
    engine::OpenURL::SetLaunchBrowser(!flags->app.headless);
    engine::Application app(flags->app);
    engine::Presentation presentation(app);
    engine::PresentationOptions present;
    // A renderer named on the command line wins. Otherwise a run with a window draws in it, a
    // headless run that takes a screenshot draws offscreen, and other headless runs draw nothing.
    std::string renderer =
        flags->renderer.value_or(flags->app.headless ? (flags->screenshot ? "offscreen" : "none") : "window");
    // Text other than "window" or "offscreen" ends up as no backend.
    present.backend = renderer == "window"      ? engine::Graphics::eBackend::Window
                      : renderer == "offscreen" ? engine::Graphics::eBackend::Offscreen
                                                : engine::Graphics::eBackend::None;
    // Follows the headless flag and not the backend: renderer "none" without headless still asks
    // for audio.
    present.audio = !flags->app.headless;
    if (flags->screenshot) {
        present.screenshotPath = *flags->screenshot;
        present.screenshotFrame = flags->screenshotAt;
    }
    if (flags->inputScript) present.inputScript = *flags->inputScript;
    if (auto opened = presentation.Open(present); !opened) {
        std::fprintf(stderr, "vandrel: %s\n", opened.Error().c_str());
        return 1;
    }
    // A script's waits and named taps look at the running game.
    ScriptProbe scriptProbe;
    // Asked for after Open, which is what receives the script's path. The pointer is null when
    // there is no script to probe for.
    if (engine::InputScript* script = presentation.Input().Script()) script->SetProbe(&scriptProbe);
    // With a renderer the phone's date dialog and web view are drawn in the game's window.
    std::unique_ptr<DeviceDialogs> deviceDialogs;
    if (present.backend != engine::Graphics::eBackend::None)
        deviceDialogs = std::make_unique<DeviceDialogs>();
    GlobalMgr::SetDebugDisp(flags->debugGui);
#if VANDREL_DEBUG_GUI
    // Reads the switch at the moment of the toggle, so it flips the current value, whether that
    // came from the flag above or from an earlier toggle.
    presentation.DebugGui()->SetToggleAction([] { GlobalMgr::SetDebugDisp(!GlobalMgr::IsDebugDisp()); });
#endif
    startup_marks::SetEnabled(flags->startupMarks);
    FirstFrameMark firstFrameMark;
    if (flags->startupMarks) app.AddSystem(&firstFrameMark);
    // The optional lives in main, so the helper that emplace builds inside the if below outlives
    // that statement and stays valid during Run.
    std::optional<KillAtFrame> killAt;
    if (flags->killAt) app.AddSystem(&killAt.emplace(*flags->killAt));
    FrameHashes frameHashes;
    if (flags->frameHashes) {
        if (auto opened = frameHashes.Open(*flags->frameHashes); !opened) {
            std::fprintf(stderr, "vandrel: %s\n", opened.Error().c_str());
            return 1;
        }
        app.AddSystem(&frameHashes);
    }
    // The walk is for a plain start from Boot. Naming a scene drops it, even if the scene named is
    // Boot itself.
    const bool startsElsewhere = flags->scene || flags->quest;
    RegisterScenes(app.Scenes(), startsElsewhere ? std::vector<int>{} : flags->walk);
    if (flags->quest) QuestDevStart::RegisterScene(app.Scenes(), *flags->quest);
    // A quest wins over a scene when both are given. Its scene was registered just above, so Start
    // can find it by name.
    const std::string first = flags->quest ? QuestDevStart::kSceneName : flags->scene.value_or("Boot");
    if (!app.Start(first)) return 1;
    const int code = app.Run();
    // Written after the game loop has ended, so the dump shows the player record as the run left
    // it.
    if (flags->playerOut) {
        const auto player = PlayerDataManager::Instance()->GetPlayerInfo();
        if (!player) {
            std::fprintf(stderr, "vandrel: --player-out: no player record\n");
            // A run that already failed keeps its own code; just a 0 becomes 1.
            return code == 0 ? 1 : code;
        }
        std::FILE* out = std::fopen(flags->playerOut->c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "vandrel: --player-out: cannot write %s\n", flags->playerOut->c_str());
            return code == 0 ? 1 : code;
        }
        const std::string json = JsonWrapper::ToJson(*player);
        const bool written = std::fwrite(json.data(), 1, json.size(), out) == json.size();
        // fclose stands first in the condition so that the file is closed even after a short
        // write. Its result counts as well, because buffered bytes may reach the disk only then.
        if (std::fclose(out) != 0 || !written) {
            std::fprintf(stderr, "vandrel: --player-out: cannot write %s\n", flags->playerOut->c_str());
            return code == 0 ? 1 : code;
        }
    }
    return code;
}
