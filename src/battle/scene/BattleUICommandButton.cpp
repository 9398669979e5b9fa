/*
 * Draws one chosen command: Awake looks up the child widgets by name, UpdateInfo fills them from a
 * skill and its target, and Update moves the boost gauge each frame. The target type of the
 * skill's first effect decides which marker, arrow and animator state appear. Thumbnails arrive
 * later than they are requested, so thumbnailLoadID keeps the request and is polled until the
 * sprite is ready or has failed; -1 means nothing is pending. Widgets that were not found stay
 * null and are skipped.
 */
#include "battle/scene/BattleUICommandButton.h"

#include <cmath>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleSkillInfo.h"
#include "battle/scene/BattleUIThumbnail.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "net/TextureLoadMgr.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

namespace {

// Returns null both when the child is missing and when it lacks the component, so one null check
// at the point of use covers both cases.
template <class T>
T* FindComp(engine::Transform* root, std::string_view name) {
    engine::Transform* t = Util::FindChild(root, name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The cast gives null for a child whose transform is not a RectTransform, and also when no child
// was found.
engine::RectTransform* FindRect(engine::Transform* root, std::string_view name) {
    return dynamic_cast<engine::RectTransform*>(Util::FindChild(root, name));
}

// Switches the whole game object, so children of the widget disappear with it.
void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

BattleUICommandButton::~BattleUICommandButton() {
    // A request still pending at destruction is given up here; a finished one has already set the
    // id to -1 in PollThumbnail.
    if (thumbnailLoadID >= 0) TextureLoadMgr::Unload(thumbnailLoadID, false);
}

void BattleUICommandButton::Awake() {
    engine::Transform* root = transform();
    m_PlayerButton = FindComp<engine::Button>(root, "btnP");
    m_EnemyButton = FindComp<engine::Button>(root, "btnE");
    m_PlayerArrowImage = FindComp<engine::Image>(root, "arrowP");
    m_EnemyArrowImage = FindComp<engine::Image>(root, "arrowE");
    m_SingleTargetRoot = FindRect(root, "target_one");
    m_MonsterImage = FindComp<engine::Image>(root, "monster");
    // Both target roots contain a child named "target", so each search starts at its own root
    // instead of the button's root.
    if (m_SingleTargetRoot) m_SingleTargetImage = FindComp<engine::Image>(m_SingleTargetRoot.Get(), "target");
    m_MultiTargetRoot = FindRect(root, "target_all");
    if (m_MultiTargetRoot) m_MultiTargetImage = FindComp<engine::Image>(m_MultiTargetRoot.Get(), "target");
    m_SkillIconImage = FindComp<engine::Image>(root, "command_type");
    m_CommandText = FindComp<engine::Text>(root, "Text_command");
    // Must be read before the first FitNameToLabel, which overwrites fontSize; otherwise a
    // shrunken size would become the upper limit for later names.
    if (m_CommandText) m_NameFontSize = m_CommandText->fontSize;
    for (size_t i = 0; i < 3; ++i)
        m_SkillBoostPointGaugeUIList[i] = FindRect(root, engine::Format("bar_0{0}", i));
    m_SkillBoostPointMaxUI = FindRect(root, "boost_full");
    m_Animator = gameObject()->GetComponent<engine::Animator>();
}

void BattleUICommandButton::UpdateInfo(const BattleMonsterInfo* monsterInfo, const BattleSkillInfo* skillInfo,
                                       const BattleMonsterInfo* targetInfo, int targetIndex,
                                       bool isUpdateAnimationPlay) {
    m_HaveSkill = skillInfo != nullptr;
    m_SkillName = skillInfo ? skillInfo->m_Name() : std::string();
    // With no skill the type falls back to AllMonster, so an empty command takes the multi-target
    // layout and the "commandbtn_Both" state.
    const eActiveSkillTarget t =
        skillInfo ? skillInfo->GetEffectTargetType(0) : eActiveSkillTarget::AllMonster;
    const bool enemySide =
        skillInfo && (t == eActiveSkillTarget::Enemy || t == eActiveSkillTarget::AllEnemy ||
                      t == eActiveSkillTarget::RandomEnemy);
    const bool all = t == eActiveSkillTarget::AllEnemy || t == eActiveSkillTarget::AllMember ||
                     t == eActiveSkillTarget::AllMonster;
    const bool random = t == eActiveSkillTarget::RandomEnemy || t == eActiveSkillTarget::RandomMember;

    // Hidden first so that the previous target's picture does not stay up while a new one loads.
    // PollThumbnail or the random branch below shows it again.
    SetShown(m_MonsterImage.Get(), false);
    // Only a command aimed at one known unit needs a portrait. An older request is dropped before
    // the id is overwritten, because the id is the only handle to it.
    if (targetInfo && !all && !random) {
        if (thumbnailLoadID >= 0) TextureLoadMgr::Unload(thumbnailLoadID, false);
        thumbnailLoadID = TextureLoadMgr::LoadReq_MonsterThumbnail(BattleUIThumbnail::ModelName(*targetInfo));
        PollThumbnail();
    }
    SetShown(m_PlayerArrowImage.Get(), !enemySide);
    SetShown(m_EnemyArrowImage.Get(), enemySide);

    UIFactory* factory = UIFactory::Instance();
    std::shared_ptr<engine::Sprite> marker =
        factory ? factory->GetMonsterTargetSprite(t, targetIndex) : nullptr;
    // The single-target root is hidden by a zero scale while its object stays active, so the other
    // branches must set the scale back to one.
    if (all) {
        if (m_SingleTargetRoot) m_SingleTargetRoot->SetLocalScale(engine::Vector3::zero);
        SetShown(m_MultiTargetRoot.Get(), true);
        if (m_MultiTargetImage) m_MultiTargetImage->sprite = marker;
    } else if (random) {
        if (m_SingleTargetRoot) m_SingleTargetRoot->SetLocalScale(engine::Vector3::one);
        SetShown(m_SingleTargetImage.Get(), false);
        SetShown(m_MultiTargetRoot.Get(), false);
        // A random target has no portrait to show, so the marker sprite takes the place of the
        // monster picture.
        if (m_MonsterImage) {
            m_MonsterImage->sprite = marker;
            SetShown(m_MonsterImage.Get(), true);
        }
    } else if (targetInfo) {
        if (m_SingleTargetRoot) m_SingleTargetRoot->SetLocalScale(engine::Vector3::one);
        if (m_SingleTargetImage) {
            m_SingleTargetImage->sprite = marker;
            SetShown(m_SingleTargetImage.Get(), true);
        }
        SetShown(m_MultiTargetRoot.Get(), false);
    }
    if (m_SkillIconImage) {
        SetShown(m_SkillIconImage.Get(), skillInfo != nullptr);
        if (skillInfo && factory)
            m_SkillIconImage->sprite = factory->GetSkillIconSprite(&skillInfo->MasterInfo());
    }
    InitCommandText();
    // Passing false makes the gauge jump to the new unit's value instead of sliding there from the
    // old one.
    UpdateSkillBoostInfo(monsterInfo, false);

    m_State = t == eActiveSkillTarget::AllMonster ? "commandbtn_Both"
              : enemySide                         ? "commandbtn_E"
                                                  : "commandbtn_P";
    if (m_Animator) m_Animator->Play(m_State, 0, 0.0f);

    if (skillInfo && isUpdateAnimationPlay) {
        engine::Button* b = enemySide ? m_EnemyButton.Get() : m_PlayerButton.Get();
        engine::Animator* a = b ? b->gameObject()->GetComponent<engine::Animator>() : nullptr;
        if (a) {
            b->gameObject()->SetActive(true);
            // The callback runs after the animation has ended, when the button may already be
            // gone, so it holds a Ref and tests it before use.
            engine::Ref<engine::Animator> ref = a;
            StartRoutine(UIUtil::PlayAnimationAndWaitEnd(ref, "Pressed", [ref] {
                if (ref) ref->Play("Normal", 0, 0.0f);
            }));
        }
    }
}

// A null unit leaves the gauge and the boost flag as they were.
void BattleUICommandButton::UpdateSkillBoostInfo(const BattleMonsterInfo* monsterInfo, bool animation) {
    if (!monsterInfo) return;
    SetSkillBoost(monsterInfo->m_IsSkillBoost, monsterInfo->m_SkillBoostPoint, animation);
}

void BattleUICommandButton::SetSkillBoost(bool isSkillBoost, int point, bool animation) {
    m_IsSkillBoost = isSkillBoost;
    m_SkillBoostPoint = point;
    // The shown rate follows at once only without animation: 50 points give 0.5. With animation
    // the old rate stays and Update eases it towards the new one.
    if (!animation) m_SkillBoostPointRate = static_cast<float>(point) / 100.0f;
}

// ---- Name display ----

void BattleUICommandButton::SetTextX(float x) {
    if (!m_CommandText) return;
    engine::Vector3 p = m_CommandText->transform()->localPosition();
    p.x = x;
    m_CommandText->transform()->SetLocalPosition(p);
}

// Any running tween is stopped before the new name is set and fitted, so it cannot go on changing
// the label afterwards.
void BattleUICommandButton::InitCommandText() {
    SetCommandTextColor(engine::Color::white);
    SetTextX(kTextX);
    StopCommandTextAnimation();
    StartCommandTextAnimation();
}

void BattleUICommandButton::SetCommandTextColor(engine::Color textColor) {
    if (m_CommandText) m_CommandText->color = textColor;
}

// A name that moved through its label could not be read in the moment a command is checked, so
// names no longer scroll: these two only keep the label still and whole.
void BattleUICommandButton::StopCommandTextAnimation() {
    if (m_CommandText) engine::Tween::StopAll(m_CommandText->gameObject());
}

void BattleUICommandButton::StartCommandTextAnimation() {
    if (!m_CommandText) return;
    m_CommandText->text = m_SkillName;
    FitNameToLabel();
}

// The largest size at which the name fits its label on one line; a name too long for one line at
// the smallest size takes two lines, broken between words where it can be.
void BattleUICommandButton::FitNameToLabel() {
    engine::Text* text = m_CommandText.Get();
    auto* label = text ? dynamic_cast<engine::RectTransform*>(text->transform()) : nullptr;
    if (!label) return;
    text->horizontalOverflow = engine::Text::eHorizontalWrap::Overflow;
    text->fontSize = m_NameFontSize;
    // A little room for the rounding of glyph widths at the window's own scale.
    const float width = label->rect().width * 0.96f;
    const float height = label->rect().height;
    const std::u32string name = engine::DecodeUtf8(m_SkillName);
    const int smallest = std::min(m_NameFontSize, kMinNameFontSize);
    // Tries one line from the template size downwards, the smallest size included: with sizes 24
    // and 14 it tests 24, 23 and so on to 14. An empty name has width 0 and keeps the template
    // size. If the template size is already below kMinNameFontSize, that size is the only one
    // tried.
    for (int size = m_NameFontSize; size >= smallest; --size) {
        float w = 0;
        for (char32_t c : name) w += engine::Font::Advance(size, c);
        if (w <= width) {
            text->fontSize = size;
            return;
        }
    }
    text->horizontalOverflow = engine::Text::eHorizontalWrap::Wrap;
    // With wrapping on, the limit is the label's height: two lines with a line skip of 20 need a
    // height of 40. The smallest size is left out of the loop because it is the fallback below,
    // used whether or not it fits.
    for (int size = m_NameFontSize; size > smallest; --size) {
        const auto advance = [size](char32_t c) { return engine::Font::Advance(size, c); };
        const size_t lines = engine::LineBreaker::Break(name, width, advance).size();
        if (static_cast<float>(lines) * static_cast<float>(engine::Font::LineSkip(size)) <= height) {
            text->fontSize = size;
            return;
        }
    }
    text->fontSize = smallest;
}

// ---- Per frame ----

void BattleUICommandButton::LoadThumbnail(const std::string& modelName) {
    if (thumbnailLoadID >= 0) TextureLoadMgr::Unload(thumbnailLoadID, false);
    thumbnailLoadID = TextureLoadMgr::LoadReq_MonsterThumbnail(modelName);
    // Polling at once lets a texture that is already loaded appear without waiting for the next
    // Update.
    PollThumbnail();
}

void BattleUICommandButton::PollThumbnail() {
    if (thumbnailLoadID < 0) return;
    // A failed request only clears the id, which ends the polling and leaves the picture hidden or
    // unchanged.
    if (TextureLoadMgr::isError(thumbnailLoadID)) {
        thumbnailLoadID = -1;
    } else if (TextureLoadMgr::isLoaded(thumbnailLoadID)) {
        if (m_MonsterImage) {
            m_MonsterImage->sprite = TextureLoadMgr::GetSprite(thumbnailLoadID);
            SetShown(m_MonsterImage.Get(), true);
        }
        thumbnailLoadID = -1;
    }
}

void BattleUICommandButton::Update() {
    PollThumbnail();
    const float target = static_cast<float>(m_SkillBoostPoint) / 100.0f;
    // Each frame closes 30 percent of the remaining gap, so a rise from 0 to 1 runs 0.3, 0.51,
    // 0.657. The step counts frames, not time.
    m_SkillBoostPointRate += (target - m_SkillBoostPointRate) * 0.3f;
    // Rounding lets the gauge count as full although the easing only approaches 1: from 0 it reads
    // 100 after 15 frames, at a rate of about 0.995.
    const int r = static_cast<int>(std::nearbyint(m_SkillBoostPointRate * 100.0f));
    // The colour is written every frame, so a colour set through SetCommandTextColor from
    // elsewhere lasts only until the next Update.
    SetCommandTextColor(r == 100 && m_IsSkillBoost ? kBoostTextColor : engine::Color::white);
    for (auto& bar : m_SkillBoostPointGaugeUIList)
        if (bar) bar->SetLocalScale(engine::Vector3(1.0f, m_SkillBoostPointRate, 1.0f));
    if (m_SkillBoostPointMaxUI) m_SkillBoostPointMaxUI->gameObject()->SetActive(r == 100);
}

engine::GameObject* BattleUICommandButton::GetBoostFull() const {
    return m_SkillBoostPointMaxUI ? m_SkillBoostPointMaxUI->gameObject() : nullptr;
}

std::string BattleUICommandButton::GetAnimatorState() const {
    return m_State;
}
