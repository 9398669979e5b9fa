// The friend list of 100 friends at 540 x 960 and 1080 x 1920, against the devserver on loopback: opening it
// from the friend menu (the list request, the window built, one frame drawn) and a frame while it scrolls.
// The devserver answers the list with 100 stored friends of its fault table.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "LoggedInGame.h"
#include "OffscreenWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Widgets.h"
#include "net/master/MasterSets.h"
#include "social/FriendTransactionManager.h"
#include "social/HomeMenuFriendController.h"
#include "social/HomeMenuFriendListController.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICommonListWindow.h"
#include "ui/UIController.h"

namespace {

// Every benchmark builds its own FriendWorld, which logs a game in, puts an offscreen presentation
// on it and makes the devserver answer the list request with a canned body. That constructor can
// stop half way, so ready has to be checked before OpenMenu, and OpenList needs the menu that
// OpenMenu returned. All waiting is done by stepping the game until a condition holds, so replies
// and window animations advance on the benchmark's own thread. This count sizes the canned reply
// and is compared with the parsed one, so a short list fails the run instead of giving a
// flattering figure.
constexpr int kFriends = 100;

// Uses the first monster of the new player's data as a template and changes only its monsterID, so
// the other fields stay as the data file has them. The ids run from 1 to 40 and start again:
// friend 39 gets 40 and friend 40 gets 1.
std::string HundredFriends() {
    nlohmann::json monster =
        nlohmann::json::parse(bench::ReadFile(bench::DevDataPath("player/NewPlayer.json")))
            .at("monsterList")
            .at(0);
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < kFriends; ++i) {
        monster["monsterID"] = 1 + i % 40;
        list.push_back({{"userID", 1000 + i},
                        {"name", "フレンド" + std::to_string(i)},
                        {"rank", 1 + i % 50},
                        {"isFriend", true},
                        {"lastLoginTime", "2026-12-19 10:00:00"},
                        {"comment", "よろしくお願いします！"},
                        {"monsterInfo", monster},
                        {"vermin", i % 3 == 0 ? 1 : 0},
                        {"userDistanceLevel", 1}});
    }
    return nlohmann::json{{"Error", 0}, {"friendList", list}}.dump();
}

struct FriendWorld {
    bench::LoggedInGame game;
    std::unique_ptr<engine::Presentation> presentation;
    bool ready = false;

    // Each early return leaves ready false, and the objects made so far are still released by the
    // destructor.
    FriendWorld(int width, int height) {
        if (!game.Open({"--seed", "1"}, {{"Player", SetMastPlayerInfo}}, true)) return;
        presentation = std::make_unique<engine::Presentation>(*game.app);
        engine::PresentationOptions p;
        p.backend = engine::Graphics::eBackend::Offscreen;
        p.width = width;
        p.height = height;
        p.audio = false;
        if (!presentation->Open(p).IsOk()) return;
        // OpenMenu parents the menu to the canvas it gets from UIController, so this component has
        // to exist before the first menu.
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        BackBtnMgr::Initialize();
        game.server.SetFaults({{"Game/Friend/GetFriendList.php", "text=" + HundredFriends()}});
        ready = true;
    }
    // The presentation was built on *game.app, so it goes while that application still exists.
    ~FriendWorld() { presentation.reset(); }

    // The friend menu with its window up; none when it did not open.
    HomeMenuFriendController* OpenMenu() {
        auto* menu = engine::GameObject::Create("friend", UIController::GetUICanvas()->transform())
                         ->AddComponent<HomeMenuFriendController>();
        // The steps below may destroy the menu. The Ref is tested in place of the raw pointer,
        // which ends the wait early and returns null in that case.
        engine::Ref<HomeMenuFriendController> ref(menu);
        menu->Init(nullptr, 0, nullptr);
        if (!game.StepUntil([&] { return !ref || ref->IsOpen(); }) || !ref) return nullptr;
        return menu;
    }
    // The list opened from the menu's first button, once its window stands; none otherwise.
    HomeMenuFriendListController* OpenList(HomeMenuFriendController* menu) {
        menu->OnClick("0");
        HomeMenuFriendListController* list = nullptr;
        game.StepUntil([&] {
            // Looked up again on every step, because the list controller may appear only some
            // frames after the click.
            list = menu->gameObject()->GetComponentInChildren<HomeMenuFriendListController>(true);
            return list && list->IsOpen();
        });
        // The result of the wait is not used; this test tells a window that stands from a wait
        // that ran out.
        if (!list || !list->IsOpen()) return nullptr;
        game.app->Step();  // the first frame of the window, drawn
        return list;
    }
};

// Only OpenList is timed. Opening the menu, checking the reply and tearing down run with the timer
// paused, so each pass times one opening from a fresh menu.
void BM_OpenFriendList100(benchmark::State& state) {
    LabelSize(state);
    FriendWorld w(FrameWidth(state), FrameHeight(state));
    if (!w.ready) {
        state.SkipWithError("devserver, login or presentation failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        HomeMenuFriendController* menu = w.OpenMenu();
        state.ResumeTiming();
        HomeMenuFriendListController* list = menu ? w.OpenList(menu) : nullptr;
        state.PauseTiming();
        if (!list || list->Response().friendList.size() != static_cast<size_t>(kFriends)) {
            state.SkipWithError("the list of 100 friends did not open");
            break;
        }
        // The list was found among the menu's children, so destroying the menu's object takes down
        // both. The back button manager is then initialised as in the constructor, and one untimed
        // step runs before the next menu is made.
        engine::Object::Destroy(menu->gameObject());
        BackBtnMgr::Initialize();
        w.game.app->Step();
        state.ResumeTiming();
    }
}
// Much of the opening is spent waiting for the server, which uses little CPU time here, so wall
// time decides the figure.
BENCHMARK(BM_OpenFriendList100)->Apply(BothSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The request alone, for the share of the loopback round trip in the opening.
void BM_GetFriendList100RoundTrip(benchmark::State& state) {
    FriendWorld w(540, 960);
    if (!w.ready) {
        state.SkipWithError("devserver, login or presentation failed");
        return;
    }
    for (auto _ : state) {
        std::optional<GetFriendListTransaction::Response> reply;
        // The callback fills reply during the steps below, so the optional is empty until the
        // answer has come and doubles as the wait's condition.
        FriendTransactionManager::Instance().GetFriendList([&](const auto& r) { reply = r; });
        if (!w.game.StepUntil([&] { return reply.has_value(); }) || reply->friendList.size() != kFriends) {
            state.SkipWithError("request failed");
            break;
        }
    }
}
BENCHMARK(BM_GetFriendList100RoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollFriendList100Frame(benchmark::State& state) {
    LabelSize(state);
    FriendWorld w(FrameWidth(state), FrameHeight(state));
    // A failed world or menu passes null down this chain, so the single test of scroll covers
    // every way the setup can fail.
    HomeMenuFriendController* menu = w.ready ? w.OpenMenu() : nullptr;
    HomeMenuFriendListController* list = menu ? w.OpenList(menu) : nullptr;
    engine::ScrollRect* scroll =
        list && list->ListWindow() && list->ListWindow()->List(0)
            ? list->ListWindow()->List(0)->GetComponentInChildren<engine::ScrollRect>(true)
            : nullptr;
    if (!scroll) {
        state.SkipWithError("the list did not open");
        return;
    }
    // Untimed frames, so the work right after the opening stays out of the scrolling figure.
    for (int i = 0; i < 30; ++i) w.game.app->Step();
    float speed = 1500.0f;
    int frame = 0;
    for (auto _ : state) {
        // Back and forth so the content never rests against an end.
        if (++frame % 40 == 0) speed = -speed;
        // Set before every step, so whatever the scroll rect does to its velocity during a frame
        // does not add up. The sign turns at frames 40, 80 and so on: frames 1 to 39 run at 1500
        // and frames 40 to 79 at -1500.
        scroll->SetVelocity({0.0f, speed});
        w.game.app->Step();
    }
}
BENCHMARK(BM_ScrollFriendList100Frame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
