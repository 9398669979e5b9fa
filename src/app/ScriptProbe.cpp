/*
 * Answers an input script's questions about the running game: whether a condition holds, and where
 * on the screen a named object sits. Objects are looked up afresh on each call, so no pointer to
 * them is kept between frames. To place an object, the scene's transforms are filtered by name,
 * then the match is turned into screen pixels, through its canvas for a widget or through a camera
 * for a scene object. An unknown question is an error, while something that is not there now gives
 * an empty answer, so a script can tell a typo from a wait.
 */
#include "app/ScriptProbe.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "frame/GlobalMgr.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/runtime/QuestEventExecutor.h"
#include "quest/runtime/QuestMain.h"

namespace {

// A copy of a template is named as the template, "(Clone)" added; a script names the template.
std::string_view BareName(const engine::GameObject* go) {
    std::string_view name = go->GetName();
    constexpr std::string_view kClone = "(Clone)";
    // The strict > keeps a name that is nothing but "(Clone)" whole instead of making it empty.
    // One suffix comes off: "ok(Clone)(Clone)" gives "ok(Clone)".
    if (name.size() > kClone.size() && name.substr(name.size() - kClone.size()) == kClone)
        name.remove_suffix(kClone.size());
    return name;
}

// For "Window/ok" the object itself must be ok and its parent Window; ancestors above that are not
// looked at, so a short path can match in several places. A leading slash adds no further part,
// and an empty name matches.
bool EndsWithPath(const engine::GameObject* go, std::string_view name) {
    // Compares the path's last parts, one name at a time from the end.
    while (!name.empty()) {
        // The path has more parts than the object has ancestors.
        if (!go) return false;
        const std::size_t slash = name.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (BareName(go) != last) return false;
        name = slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
        go = go->GetParent();
    }
    return true;
}

// Walks on to the top of the hierarchy, so the outermost enabled canvas wins over nested ones;
// null when there is none.
engine::Canvas* RootCanvasOf(engine::GameObject* go) {
    engine::Canvas* root = nullptr;
    for (; go; go = go->GetParent())
        if (auto* c = go->GetComponent<engine::Canvas>(); c && c->IsActiveAndEnabled()) root = c;
    return root;
}

// The far edges are outside: at a width of 1280, x = 1279.5 is on the screen and x = 1280 is not.
bool OnScreen(engine::Vector2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
}

// The middle of a widget on the screen, as the event system sees it.
std::optional<engine::Vector2> WidgetPoint(engine::GameObject* go, engine::RectTransform& rt) {
    engine::Canvas* canvas = RootCanvasOf(go);
    if (!canvas || canvas->renderMode == engine::Canvas::eRenderMode::WorldSpace) return std::nullopt;
    // Brings the layout up to date first, or a widget changed this frame could give its old
    // corners.
    engine::UISystem::UpdateLayout();
    engine::Vector3 c[4];
    rt.GetWorldCorners(c);
    // Corners 0 and 2 are diagonal, so their mean is the middle: (100, 40) and (300, 80) give
    // (200, 60).
    engine::Vector2 p((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    if (canvas->renderMode == engine::Canvas::eRenderMode::ScreenSpaceCamera && canvas->worldCamera) {
        const engine::Camera* camera = canvas->worldCamera.Get();
        // A canvas whose camera is off or draws into a texture has no place on the screen.
        if (!camera->IsActiveAndEnabled() || camera->targetTexture) return std::nullopt;
        const engine::Rect pr = camera->pixelRect();
        // Adds the viewport's offset: (200, 60) under a viewport that starts at (0, 100) becomes
        // (200, 160).
        p = engine::Vector2(p.x + pr.x, p.y + pr.y);
    }
    return p;
}

// A scene object where the first enabled camera that films its layer shows it.
std::optional<engine::Vector2> WorldPoint(engine::GameObject* go) {
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    // Lowest depth first; the stable sort leaves cameras of equal depth in the order the engine
    // lists them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    for (const engine::Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled() || camera->targetTexture || !camera->Films(go->GetLayer()))
            continue;
        const engine::Vector3 s = camera->WorldToScreenPoint(go->transform()->position());
        // Not in front of this camera, but a later one may still show it. The screen's edges are
        // not checked here; Locate weighs them.
        if (s.z <= 0.0f) continue;
        return engine::Vector2(s.x, s.y);
    }
    return std::nullopt;
}

std::string_view ModeName(QuestEventExecutor::Mode mode) {
    // Indexed by the enum's value, so the order must follow QuestEventExecutor::Mode: a mode
    // inserted there and not here shifts the names after it. A value past the end gives an empty
    // name.
    static constexpr std::array<std::string_view, 20> kNames = {"ExecEvent",    "Speech",
                                                                "SpeechClose",  "Battle",
                                                                "Item",         "Goal",
                                                                "Retire",       "Kill",
                                                                "Warp",         "RecoverAll",
                                                                "Flash",        "Shake",
                                                                "RaidBoss",     "EncounterRaidBoss",
                                                                "Choice",       "PictureOpen",
                                                                "PictureClose", "PictureCloseAll",
                                                                "FadeOut",      "FadeIn"};
    const auto i = static_cast<std::size_t>(mode);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace

engine::Result<std::string> ScriptProbe::StateOf(std::string_view machine) {
    QuestMain* quest = engine::FindObjectOfType<QuestMain>();
    using Text = engine::Result<std::string>;
    if (machine == "quest") return Text::Ok(std::string(quest ? quest->StateName() : ""));
    if (machine == "event") {
        // The executor is reached through the quest scene, so without a QuestMain this machine
        // counts as not running.
        QuestEventExecutor* exec = quest ? quest->EventExec() : nullptr;
        return Text::Ok(std::string(exec ? ModeName(exec->GetMode()) : ""));
    }
    if (machine == "feed") {
        QuestUIResult_FeedSelect* select = engine::FindObjectOfType<QuestUIResult_FeedSelect>();
        return Text::Ok(select ? select->StateName() : std::string());
    }
    return engine::Result<std::string>::Fail("no state machine '" + std::string(machine) +
                                             "' (there are quest, event and feed)");
}

// The argument count is part of the match: "state" with one argument fails just like an unknown
// word. An empty second argument to "state" holds while that machine is not running.
engine::Result<bool> ScriptProbe::Holds(std::string_view what, const std::vector<std::string>& args) {
    using Answer = engine::Result<bool>;
    if (what == "scene" && args.size() == 1)
        return Answer::Ok(GlobalMgr::GetSceneName(GlobalMgr::GetCurrentSceneID()) == args[0]);
    if (what == "state" && args.size() == 2) {
        engine::Result<std::string> state = StateOf(args[0]);
        if (!state) return Answer::Fail(state.Error());
        return Answer::Ok(*state == args[1]);
    }
    return Answer::Fail("no such condition");
}

// Keeps the best point so far. A later match replaces it when the later one is on the screen or
// the kept one is not: of matches on, off, on the third wins; of on, off the first stays.
std::optional<engine::Vector2> ScriptProbe::Locate(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    std::optional<engine::Vector2> found;
    // The last one in hierarchy order is the one drawn on top.
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
        engine::GameObject* go = t->gameObject();
        // The plain name test runs first, so the walk up the parents is made just for active
        // objects whose own name fits.
        if (BareName(go) != last || !go->activeInHierarchy() || !EndsWithPath(go, name)) continue;
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        const std::optional<engine::Vector2> p = rt ? WidgetPoint(go, *rt) : WorldPoint(go);
        // One on the screen is taken before one beyond its edge.
        if (p && (!found || OnScreen(*p) || !OnScreen(*found))) found = p;
    }
    return found;
}
