#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "monster/MonsterUIUtil.h"
#include "ui/UIUtil.h"

// Small null-safe setters shared by the composition, status and description screens: their views
// come from templates, so any part may be missing from a given layout.
namespace monster_parts {

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (T* p = part.Get()) p->gameObject()->SetActive(active);
}

// Plays `state` on the owner's animator and calls `done` once it has played to its end; without
// an animator the call is made at once.
inline void PlayThen(engine::Behaviour& owner, const engine::Ref<engine::Animator>& animator,
                     const std::string& state, std::function<void()> done) {
    if (!animator) {
        if (done) done();
        return;
    }
    owner.StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, state, std::move(done)));
}

// "Lv.{0}", empty below level 1.
std::string SkillLevelText(int level);

// The skill page title naming the detail level.
std::string SkillInfoTitle(const std::string& baseTitle, eMonsterSkillInfoMode mode);

// The three detail levels of one skill row: which of its texts show.
struct SkillRowTexts {
    engine::Text* name = nullptr;
    engine::Text* level = nullptr;
    engine::Text* target = nullptr;
    engine::Text* cost = nullptr;
    engine::Text* description = nullptr;
    engine::Text* growth = nullptr;
};
void ApplySkillInfoMode(const SkillRowTexts& row, eMonsterSkillInfoMode mode);

}  // namespace monster_parts
