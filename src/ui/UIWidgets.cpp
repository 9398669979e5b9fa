/*
 * Implements small components that attach behaviour to existing widgets: click sounds, sounds
 * fired by animation events, colour copying and a drag threshold fitted to the screen. They work
 * independently of each other. Two of them hook listeners in Start, one reacts to animation events
 * and one runs every frame.
 */
#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"
#include "frame/Debug.h"
#include "ui/DragThresholdAdjuster.h"
#include "ui/SoundManager.h"
#include "ui/UIAnimationEvent.h"
#include "ui/UIButtonSoundPlayer.h"
#include "ui/UIColorDistributer.h"

void UIButtonSoundPlayer::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener(engine::IfAlive(this, &UIButtonSoundPlayer::OnClick));
    }
}

void UIButtonSoundPlayer::OnClick() {
    const int i = static_cast<int>(se);
    // A value of se with no entry in se_key_name plays nothing.
    if (i < 0 || i >= static_cast<int>(se_key_name.size())) return;
    SoundManager::PlaySE(se_key_name[static_cast<size_t>(i)], false);
}

void UIAnimationEvent::Start() {
    // One empty slot per clip; the audio source for a slot is created when its clip is first
    // played.
    m_Src.assign(clip.size(), engine::Ref<engine::AudioSource>());
}

engine::AudioSource* UIAnimationEvent::GetSource(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_Src.size())) return nullptr;
    return m_Src[static_cast<size_t>(idx)].Get();
}

void UIAnimationEvent::PlayeSE(int idx) {
    if (idx < 0 || idx >= static_cast<int>(clip.size()) || !clip[static_cast<size_t>(idx)]) return;
    // An event may arrive before Start has sized the slots. Resizing keeps existing sources, and
    // must precede taking the reference below, which it could invalidate.
    if (m_Src.size() < clip.size()) m_Src.resize(clip.size());
    auto& ref = m_Src[static_cast<size_t>(idx)];
    if (!ref) {
        auto* src = gameObject()->AddComponent<engine::AudioSource>();
        src->clip = clip[static_cast<size_t>(idx)];
        src->loop = false;
        src->playOnAwake = false;
        src->volume = SoundManager::GetSEVolume();
        ref = src;
    }
    // Restarts the clip if it is still sounding. Different clips have their own sources and can
    // overlap.
    ref->Stop();
    ref->Play();
}

void UIAnimationEvent::OnAnimationEvent(const engine::AnimatorController::Event& event) {
    // The name must match the string stored in the animation event exactly, including its
    // spelling.
    if (event.function == "PlayeSE") PlayeSE(event.intParameter);
}

void UIColorDistributer::Update() {
    engine::Graphic* s = subject.Get();
    if (!s) return;
    // Runs every frame, so a colour set directly on an observer is overwritten while the subject
    // exists.
    for (auto& ref : observerList)
        if (engine::Graphic* o = ref.Get()) o->color = s->color;
}

int DragThresholdAdjuster::CalcThreshold(int displayWidth, int displayHeight) const {
    // The smaller ratio wins. With a virtual size of 1000 by 2000 and a threshold of 10, a 1500 by
    // 4000 display gives ratios 1.5 and 2, hence 15. The cast drops any fraction.
    const float scale = std::min(static_cast<float>(displayWidth) / virtualWidth,
                                 static_cast<float>(displayHeight) / virtualHeight);
    return static_cast<int>(scale * virtualDragThreshold);
}

void DragThresholdAdjuster::Adjust() {
    const int threshold = CalcThreshold(engine::Screen::width(), engine::Screen::height());
    Debug::Log(engine::Format("DragThreshold:{0}", threshold));
    // Only ever raises a threshold, so a larger one set elsewhere stays and repeated scene loads
    // change nothing further.
    for (engine::EventSystem* es : engine::FindObjectsOfType<engine::EventSystem>())
        if (es->pixelDragThreshold < threshold) es->pixelDragThreshold = threshold;
}

void DragThresholdAdjuster::Start() {
    engine::Application* app = engine::Application::Current();
    if (!app) return;
    // The handle is kept so that OnDestroy can remove the listener again.
    m_SceneLoadedListener = app->Scenes().AddSceneLoaded(
        engine::IfAlive(this, [](DragThresholdAdjuster& s, engine::Scene&) { s.Adjust(); }));
}

void DragThresholdAdjuster::OnDestroy() {
    if (engine::Application* app = engine::Application::Current(); app && m_SceneLoadedListener)
        app->Scenes().RemoveSceneLoaded(m_SceneLoadedListener);
}
