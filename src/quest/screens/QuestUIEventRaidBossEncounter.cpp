/*
 * Builds the two raid boss banners under the HUD canvases, fills in their texts and runs a timed
 * sequence that ends by itself. Init creates the objects and starts the state machine, which
 * Update then drives from State_Open through State_Close to State_End. The states share m_Sec as
 * their countdown, and each sets it afresh on entry. An owner polls IsEnd and destroys this
 * component, whose OnDestroy takes the banners with it.
 */
#include "quest/screens/QuestUIEventRaidBossEncounter.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "events/RaidBossMasterInfo.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/screens/QuestHudParts.h"
#include "ui/SoundManager.h"

#define BANNER_STATE(name) FSM::StateFunc::Of<&QuestUIEventRaidBossEncounter::name>(this)

void QuestUIEventRaidBossEncounter::Init(const QuestMainInfo& main_info,
                                         const RaidBossMasterInfo* raid_boss_mast,
                                         const RaidBossMonsterMasterInfo* raid_boss_monster_mast,
                                         int raid_boss_level) {
    // Without the monster there is no name to show. m_Started stays false, so Update does nothing
    // and IsEnd does not become true: a caller has to look at IsError as well.
    if (!raid_boss_monster_mast) {
        m_IsError = true;
        return;
    }
    // Falls back to a bare object when the path is empty or the template gives nothing, so the
    // component lookups below have an object to work on.
    auto make = [](const std::string& pref, const char* name, engine::GameObject* canvas) {
        engine::Transform* under = canvas ? canvas->transform() : nullptr;
        engine::GameObject* go = pref.empty() ? nullptr : engine::Template::Instantiate(pref, under);
        return go ? go : engine::GameObject::Create(name, under);
    };
    m_Top = make(prefUIEncounterTop, "RaidBossEncounterTop", main_info.canvasTop);
    m_Bottom = make(prefUIEncounterBottom, "RaidBossEncounterBottom", main_info.canvasBottom);
    m_AnimTop = m_Top->GetComponentInChildren<engine::Animator>(true);
    m_AnimBottom = m_Bottom->GetComponentInChildren<engine::Animator>(true);
    m_BossText = engine::Format(TextManager::GetText("QuestRaidBossEncounterInfoText"), raid_boss_level,
                                raid_boss_monster_mast->name);
    m_EscapeText = TextManager::GetText("QuestRaidBossEncounterEscapeText");
    // Whole days are not shown.
    const int minutes = raid_boss_mast ? raid_boss_mast->timeLimitMinute : 0;
    // The remainder by 24 drops full days: 1530 minutes are 25 hours and 30 minutes, and the text
    // gets 1 and 30. A null raid_boss_mast gives 0 and 0.
    m_TimeText = engine::Format(TextManager::GetText("QuestRaidBossEncounterEscapeTime"), (minutes / 60) % 24,
                                minutes % 60, 0);
    engine::GameObject* bottom = m_Bottom.Get();
    if (auto* t = quest_hud::Part<engine::Text>(bottom, "win/Text_01")) t->text = m_BossText;
    if (auto* t = quest_hud::Part<engine::Text>(bottom, "win/time/Text_03")) t->text = m_EscapeText;
    if (auto* t = quest_hud::Part<engine::Text>(bottom, "win/time/Text_04")) t->text = m_TimeText;
    SoundManager::PlaySE("QUEST_RAIDBOSS_ANIM", false);
    m_IsError = false;
    m_Started = true;
    m_FSM.Init(BANNER_STATE(State_Open));
}

bool QuestUIEventRaidBossEncounter::IsEnd() const {
    // Spelled out because the macro would bind a const this here. The cast only builds a value to
    // compare and calls nothing.
    return m_Started && m_FSM.Curr() == FSM::StateFunc::Of<&QuestUIEventRaidBossEncounter::State_End>(
                                            const_cast<QuestUIEventRaidBossEncounter*>(this));
}

void QuestUIEventRaidBossEncounter::Update() {
    if (m_Started) m_FSM.Update();
}

void QuestUIEventRaidBossEncounter::OnDestroy() {
    // The banners live under the canvases, not under this object.
    if (engine::GameObject* go = m_Top.Get()) engine::Object::Destroy(go);
    if (engine::GameObject* go = m_Bottom.Get()) engine::Object::Destroy(go);
}

void QuestUIEventRaidBossEncounter::State_Open(FSM::Case c) {
    if (c == FSM::Case::Init) {
        SoundManager::StopBGM(false, -1.0f);
        m_Sec = kOpenSec;
    }
    if (c == FSM::Case::Exec) {
        m_Sec -= GlobalMgr::GetDeltaTime();
        if (m_Sec <= 0.0f) m_FSM.ChangeState(BANNER_STATE(State_Close));
    }
}

void QuestUIEventRaidBossEncounter::State_Close(FSM::Case c) {
    // Objects made by the fallback in Init may have no animator, hence the null check. The wait is
    // a fixed time and does not ask the animators whether they have finished, so a longer closing
    // animation needs a larger kCloseSec.
    if (c == FSM::Case::Init) {
        for (engine::Animator* a : {m_AnimTop.Get(), m_AnimBottom.Get()})
            if (a) a->SetTrigger("Close");
        m_Sec = kCloseSec;
    }
    if (c == FSM::Case::Exec) {
        m_Sec -= GlobalMgr::GetDeltaTime();
        if (m_Sec <= 0.0f) m_FSM.ChangeState(BANNER_STATE(State_End));
    }
}

// Does nothing on purpose: it is the resting state that IsEnd looks for, and the banner objects
// stay until OnDestroy.
void QuestUIEventRaidBossEncounter::State_End(FSM::Case) {}
