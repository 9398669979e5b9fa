/*
 * Runs the battle's short-lived banners and effects: find the parts by name, play an entry
 * animation, wait, play an exit animation, then call the caller's callback. The timed ones keep a
 * routine handle, a named delayed call and a stored callback, and a new Show has to clear what the
 * earlier showing left in them. The encounter effect is simpler and hands its callback straight to
 * the animation routine.
 */
#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/PassiveSkillData.h"
#include "battle/scene/BattleUIEffects.h"
#include "battle/scene/BattleUIPassiveSkillGuide.h"
#include "battle/scene/BattleUISkillBoostEffect.h"
#include "battle/scene/BattleUISkillGuide.h"
#include "battle/scene/BattleUIThumbnail.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"
#include "ui/SoundManager.h"
#include "ui/UIUtil.h"

namespace {

// Finds the named object first, then the first T on it or below it, inactive ones included. The
// result is null if either is missing, so callers test it before use.
template <class T>
T* FirstUnder(engine::Transform* root, std::string_view name) {
    engine::Transform* t = Util::FindChild(root, name);
    return t ? t->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

// ---- BattleUIPassiveSkillGuide ----

void BattleUIPassiveSkillGuide::Awake() {
    Bind();
}

void BattleUIPassiveSkillGuide::Bind() {
    // Setters call Bind as well as Awake, since they may run before the object is first activated.
    // The flag keeps a second call from making another thumbnail.
    if (m_Bound) return;
    m_Bound = true;
    m_TextName = FirstUnder<engine::Text>(transform(), "Text_special01");
    m_TextLevel = FirstUnder<engine::Text>(transform(), "Text_special00");
    m_Animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // Kept off until Begin, so nothing plays while the banner waits out its interval.
    if (m_Animator) m_Animator->SetEnabled(false);
    MakeThumbnail();
}

void BattleUIPassiveSkillGuide::SetPassiveSkillEffectInfo(const BattleMonsterInfo* p_monster,
                                                          const PassiveSkillData* p_skill) {
    Bind();
    // A null monster leaves the current thumbnail in place and makes the banner use the
    // player-side clips; a null skill leaves both texts as they were.
    if (p_monster) SetThumbnail(p_monster);
    if (p_skill) {
        if (m_TextName) m_TextName->text = p_skill->name();
        if (m_TextLevel) {
            // SetAsEtc hides the level text, so a reused banner has to switch it on again.
            m_TextLevel->gameObject()->SetActive(true);
            m_TextLevel->text = engine::Format("Lv.{0}", p_skill->skillLevel());
        }
    }
    m_IsEnemy = p_monster && p_monster->m_IsEnemy();
}

void BattleUIPassiveSkillGuide::SetAsEtc(bool is_enemy) {
    Bind();
    HideThumbnail();
    if (m_TextLevel) m_TextLevel->gameObject()->SetActive(false);
    if (m_TextName) m_TextName->text = "...etc.";
    m_IsEnemy = is_enemy;
}

void BattleUIPassiveSkillGuide::Show(float duration, float interval, std::function<void()> on_hide) {
    // Three things can be pending from an earlier showing: the running animation, the delayed
    // start and the delayed hide. Each is stopped here. The earlier callback is replaced without
    // being called.
    if (m_Routine) StopRoutine(m_Routine);
    m_Routine = {};
    CancelInvoke("Begin");
    CancelInvoke("Hide");
    m_Duration = duration;
    m_OnHide = std::move(on_hide);
    // The name is the key that CancelInvoke uses, so the two strings must match.
    Invoke("Begin", interval, [this] { Begin(); });
}

void BattleUIPassiveSkillGuide::Begin() {
    if (m_Animator) m_Animator->SetEnabled(true);
    // The stay is counted from the end of the entry clip. With interval 1 and duration 2, the clip
    // starts after 1 and Hide runs 2 after the clip has finished.
    m_Routine = StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(m_Animator, m_IsEnemy ? "battle_specialE_in" : "battle_specialP_in",
                                        [this] { Invoke("Hide", m_Duration, [this] { Hide(); }); }));
}

void BattleUIPassiveSkillGuide::Hide() {
    // If Hide is called directly before its time, the delayed call must not start the exit clip
    // again.
    CancelInvoke("Hide");
    m_Routine = StartRoutine(UIUtil::PlayAnimationAndWaitEnd(
        m_Animator, m_IsEnemy ? "battle_specialE_out" : "battle_specialP_out", [this] {
            // The callback is taken out and the member cleared before the call, so that it runs
            // once and a Show made from inside it can store a new callback without losing it.
            auto cb = std::move(m_OnHide);
            m_OnHide = nullptr;
            if (cb) cb();
        }));
}

// ---- BattleUISkillGuide ----

void BattleUISkillGuide::Awake() {
    Bind();
}

void BattleUISkillGuide::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    titleText = FirstUnder<engine::Text>(transform(), "Text_skill_guide01");
    subjectText = FirstUnder<engine::Text>(transform(), "Text_skill_guide02");
    iconImage = FirstUnder<engine::Image>(transform(), "icon_type");
    animator = gameObject()->GetComponent<engine::Animator>();
}

void BattleUISkillGuide::Show(const std::string& title, const std::string& subject,
                              std::shared_ptr<engine::Sprite> iconSprite, std::function<void()> hide) {
    Bind();
    if (titleText) titleText->text = title;
    if (subjectText) subjectText->text = subject;
    if (iconImage) {
        // The sprite is tested before it is moved from on the next line; in the other order the
        // test would no longer be reliable. Without a sprite the image is switched off.
        iconImage->SetEnabled(static_cast<bool>(iconSprite));
        iconImage->sprite = std::move(iconSprite);
    }
    // The earlier showing is over: its hide must not cut the new one short.
    CancelInvoke("Hide");
    if (m_Routine) StopRoutine(m_Routine);
    // The earlier caller still gets its callback, now rather than after an exit animation. It runs
    // before the new one is stored, so the two can't be mixed up.
    if (onHide) {
        auto earlier = std::move(onHide);
        onHide = nullptr;
        earlier();
    }
    onHide = std::move(hide);
    m_Routine = StartRoutine(ShowRoutine());
}

engine::Routine BattleUISkillGuide::ShowRoutine() {
    if (animator) {
        animator->SetBool(VisibleFlagName, true);
        animator->SetTrigger(ChangeTriggerName);
    }
    // A missing or destroyed animator counts as finished, so the guide still goes on to hide and
    // the callback isn't held up.
    co_await engine::WaitUntil{[this] { return !animator || UIUtil::IsAnimationEnd(animator.Get()); }};
    Invoke("Hide", DisplayTime, [this] { Hide(); });
}

void BattleUISkillGuide::Hide() {
    CancelInvoke("Hide");
    // Stops a ShowRoutine that is still waiting; otherwise it would later schedule another Hide.
    if (m_Routine) StopRoutine(m_Routine);
    m_Routine = StartRoutine(HideRoutine());
}

engine::Routine BattleUISkillGuide::HideRoutine() {
    if (animator) {
        animator->SetBool(VisibleFlagName, false);
        animator->SetTrigger(ChangeTriggerName);
    }
    co_await engine::WaitUntil{[this] { return !animator || UIUtil::IsAnimationEnd(animator.Get()); }};
    // Reached only after the exit animation, so the caller isn't told that the guide is gone while
    // it is still moving.
    auto cb = std::move(onHide);
    onHide = nullptr;
    if (cb) cb();
}

// ---- BattleUISkillBoostEffect ----

void BattleUISkillBoostEffect::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
}

void BattleUISkillBoostEffect::Show(const std::string& showAnimationStateName,
                                    const std::string& hideAnimationStateName_, std::function<void()> hide) {
    // Kept as a member because the timer calls Hide later, without arguments.
    hideAnimationStateName = hideAnimationStateName_;
    CancelInvoke("Hide");
    if (m_Routine) StopRoutine(m_Routine);
    if (onHide) {
        auto earlier = std::move(onHide);
        onHide = nullptr;
        earlier();
    }
    onHide = std::move(hide);
    SoundManager::PlaySE("BATTLE_SKILLBOOST", false);
    m_Routine = StartRoutine(UIUtil::PlayAnimationAndWaitEnd(
        animator, showAnimationStateName, [this] { Invoke("Hide", DisplayTime, [this] { Hide(); }); }));
}

void BattleUISkillBoostEffect::Hide() {
    CancelInvoke("Hide");
    m_Routine = StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, hideAnimationStateName, [this] {
        auto cb = std::move(onHide);
        onHide = nullptr;
        if (cb) cb();
    }));
}

// ---- Encounter and result effects ----

void BattleUIEncounterEffect::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    // Off until Play, which switches it on and starts the requested state.
    if (animator) animator->SetEnabled(false);
}

void BattleUIEncounterEffect::Play(const std::string& animationStateName, std::function<void()> onHide) {
    if (animator) animator->SetEnabled(true);
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, animationStateName, std::move(onHide)));
}

void BattleUIResultEffect::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
}

void BattleUIPassiveSkillGuide::MakeThumbnail() {
    engine::Transform* link = Util::FindChild(transform(), "link_monster");
    m_MonsterThum = BattleUIThumbnail::Make(link);
    BattleUIThumbnail::SetSelectButtonEnabled(m_MonsterThum.Get(), false);
}

void BattleUIPassiveSkillGuide::SetThumbnail(const BattleMonsterInfo* p_monster) {
    // Only the thumbnail is checked here; p_monster is dereferenced below and must not be null,
    // which the caller ensures.
    if (!m_MonsterThum) return;
    BattleUIThumbnail::SetVisible(m_MonsterThum.Get(), true);
    BattleUIThumbnail::SetModel(m_MonsterThum.Get(), BattleUIThumbnail::ModelName(*p_monster),
                                p_monster->m_Element);
}

void BattleUIPassiveSkillGuide::HideThumbnail() {
    BattleUIThumbnail::SetVisible(m_MonsterThum.Get(), false);
}
