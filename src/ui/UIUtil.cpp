/*
 * Collects stateless helpers for animations, listeners, canvas positions, time strings and
 * dropdown layers. Most accept a null widget or animator and then do nothing or return a neutral
 * result. PlayAnimationAndWaitEnd is the one that spans frames: it polls IsAnimationEnd until the
 * named state has played through.
 */
#include "ui/UIUtil.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

// The parameters are taken by value because the routine outlives the call; references could dangle
// after the first co_await.
engine::Routine UIUtil::PlayAnimationAndWaitEnd(engine::Ref<engine::Animator> animator, std::string stateName,
                                                std::function<void()> onAnimationEnd) {
    const int fps = engine::Application::GetTargetFrameRate();
    // Polls about once per frame: a target of 30 gives 1/30 s. A rate below 1 would give a useless
    // or infinite wait, so 1/60 s is used.
    const float wait = fps >= 1 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
    if (engine::Animator* a = animator.Get()) a->Play(stateName, -1, 0.0f);
    for (;;) {
        engine::Animator* a = animator.Get();
        if (a && IsAnimationEnd(a, stateName)) {
            if (onAnimationEnd) onAnimationEnd();
            co_return;
        }
        co_await engine::WaitForSeconds{wait};
    }
}

bool UIUtil::IsAnimationEnd(const engine::Animator* animator, const std::string& stateName) {
    if (!animator) return false;
    engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // The name is checked as well, because the time alone could belong to another state that has
    // already finished.
    return info.IsName(stateName) && info.normalizedTime >= 1.0f;
}

bool UIUtil::IsAnimationEnd(const engine::Animator* animator) {
    if (!animator || animator->IsInTransition(0)) return false;
    return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}

void UIUtil::SetButtonClickListener(engine::Button* button, std::function<void()> call) {
    if (!button) return;
    // Replaces whatever listeners were added before, so repeated calls do not stack up. Listeners
    // that should coexist with this one must be added afterwards.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(call));
}

void UIUtil::SetToggleListener(engine::Toggle* toggle, std::function<void(bool)> call) {
    if (!toggle) return;
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener(std::move(call));
}

engine::Vector3 UIUtil::CanvasPositionFromViewportPoint(const engine::RectTransform* canvas,
                                                        engine::Vector3 viewportPoint) {
    if (!canvas) return {};
    engine::Rect r = canvas->rect();
    // Moves the origin from the viewport's corner to the canvas centre. On a canvas 1000 wide, x =
    // 0.75 becomes 250 and x = 0.5 becomes 0.
    return engine::Vector3((viewportPoint.x - 0.5f) * r.width, (viewportPoint.y - 0.5f) * r.height, 0.0f);
}

std::string UIUtil::CreateTimeLimitString(const engine::DateTime& endTime, const engine::DateTime& nowTime) {
    engine::TimeSpan span = endTime - nowTime;
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

void UIUtil::ResetDropdownLayer(engine::Dropdown* dropdown) {
    if (!dropdown || !dropdown->templateRect) return;
    engine::Canvas* root = nullptr;
    // There is no early exit, so root ends as the outermost canvas, not the nearest.
    for (engine::Transform* t = dropdown->transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) root = c;
    if (!root || root->renderMode != engine::Canvas::eRenderMode::ScreenSpaceCamera) return;
    const engine::Camera* camera = root->worldCamera.Get();
    if (!camera || camera->cullingMask == 0) return;
    for (int layer = 0; layer < 32; ++layer) {
        // Bits are tried from 0 upwards. A mask of 40 has bits 3 and 5 set, so layer 3 is chosen.
        if (camera->cullingMask & (1 << layer)) {
            dropdown->templateRect->gameObject()->SetLayer(layer);
            return;
        }
    }
}
