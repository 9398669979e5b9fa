/*
 * Runs the result of a cleared quest as a state machine that Update drives, with one stage
 * component per step. A state builds its stage on Init, polls the stage's IsEnd on Exec and,
 * except for the item stage, destroys it in the remaining case. The feeding selection receives
 * FinishQuest as its callback, and the answer stored there is what the achievement and item stages
 * are given later. Init has to run first, since the states dereference the player record it sets.
 * OK clicks of the common window are passed on to whichever stage exists.
 */
#include "quest/result/QuestUIResultMain.h"

#include "backup/LocalBackup.h"
#include "data/PlayerDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "quest/result/QuestFeedModelRoot.h"
#include "quest/result/QuestUIResult_Achieve.h"
#include "quest/result/QuestUIResult_Feed.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_Item.h"
#include "ui/AllBGM.h"
#include "ui/SoundManager.h"
#include "ui/UISetupObject.h"

namespace {

bool AnimationDone(const engine::GameObject* go) {
    const auto* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
    // A missing object or animator counts as done, so a template that failed to load cannot hold
    // up the sequence. Otherwise the state on layer 0 must have played through once.
    return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}

}  // namespace

void QuestUIResultMain::Awake() {
    RegisterQuestResultComponents();
}

QuestUIResultMain* QuestUIResultMain::Create(engine::Transform* parent) {
    RegisterQuestResultComponents();
    engine::GameObject* go = engine::Template::Instantiate(kTemplate, parent);
    if (QuestUIResultMain* result = go ? go->GetComponent<QuestUIResultMain>() : nullptr) return result;
    // Without its template the sequence still runs, so the finish request is sent all the same.
    engine::Log::Error(std::string("quest result: no screen in ") + kTemplate);
    if (go) engine::Object::Destroy(go);
    // The plain object still has the default template paths from the header, so its stages are
    // looked up as usual.
    return engine::GameObject::Create("QuestUIResultMain", parent)->AddComponent<QuestUIResultMain>();
}

// The states dereference the result at once, which is why a failed template is replaced by a bare
// component instead of returning null.
template <class T>
T* QuestUIResultMain::MakeStage(const std::string& path) {
    engine::GameObject* go = engine::Template::Instantiate(path, transform());
    if (T* stage = go ? go->GetComponent<T>() : nullptr) return stage;
    // A stage whose template is missing still runs, without its look, so the sequence ends.
    engine::Log::Error("quest result: no stage in " + path);
    if (go) engine::Object::Destroy(go);
    return engine::GameObject::Create(T::StaticTypeName(), transform())->template AddComponent<T>();
}

void QuestUIResultMain::Init(const PlayerInfo& player_info) {
    // The stages are given this duplicate, not the caller's record. An empty record stands in when
    // the duplication gives nothing, so m_PlayerInfo is set whenever a state runs after Init.
    m_PlayerInfo = PlayerDataManager::DuplicatePlayerInfo(player_info);
    if (!m_PlayerInfo) m_PlayerInfo = std::make_shared<PlayerInfo>();
    m_PlayerInfo->ResetMasterInfo();
    m_FSM.Init(Of<&QuestUIResultMain::State_FeedSelect>());
    SoundManager::StopBGM(true, 0.0f);
    SoundManager::PlayBGM(AllBGM::JINGLE03_QuestResultIntro, false);
}

void QuestUIResultMain::Update() {
    // The intro jingle started in Init is followed by the loop once no music is playing. The flag
    // makes this happen a single time, so music stopped later is not started again from here.
    if (!m_IsBGMLoop && !SoundManager::IsPlayingBGM()) {
        SoundManager::PlayBGM(AllBGM::JINGLE04_QuestResultLoop, true);
        m_IsBGMLoop = true;
    }
    m_FSM.Update();
}

void QuestUIResultMain::FinishQuest(const FinishQuestResponse& response) {
    // The quest snapshot is ended and saved before the answer is kept. The answer is copied
    // because the reference belongs to the caller.
    LocalBackup::QuestFile.QuestEnd();
    LocalBackup::Save();
    m_FinishQuestResponse = std::make_shared<FinishQuestResponse>(response);
}

void QuestUIResultMain::OnClick_OK(const std::string&) {
    // A stage that has been left is null here and gets no click. The feeding selection is not in
    // the list because the window that sends these clicks is created only after that stage is
    // over.
    if (QuestUIResult_Feed* feed = m_UIResultFeed.Get()) feed->OnClick_OK();
    if (QuestUIResult_Achieve* achieve = m_UIResultAchieve.Get()) achieve->OnClick_OK();
    if (QuestUIResult_Item* item = m_UIResultItem.Get()) item->OnClick_OK();
}

void QuestUIResultMain::Close() {
    // Without a window, as in the time before State_InitUI, there is nothing to close yet. The
    // state machine is left in its current state by this method.
    if (!m_UIBGWindow) return;
    for (engine::Behaviour* stage : {static_cast<engine::Behaviour*>(m_UIResultFeedSelect.Get()),
                                     static_cast<engine::Behaviour*>(m_UIResultFeed.Get()),
                                     static_cast<engine::Behaviour*>(m_UIResultAchieve.Get()),
                                     static_cast<engine::Behaviour*>(m_UIResultItem.Get())})
        if (stage) engine::Object::Destroy(stage->gameObject());
    if (engine::GameObject* effect = m_UIBGEffect.Get()) {
        // Emission is turned off instead of destroying the effect, so particles already in the air
        // can finish. Inactive children are included in the search.
        std::vector<engine::ParticleSystem*> particles;
        effect->GetComponentsInChildren(particles, true);
        for (engine::ParticleSystem* p : particles) p->emissionEnabled = false;
    }
    if (engine::GameObject* banner = m_UIQuestClear.Get())
        if (auto* animator = banner->GetComponent<engine::Animator>()) animator->Play("Close", 0, 0.0f);
    if (engine::GameObject* ui = m_UIBGWindow->UIObject())
        if (auto* animator = ui->GetComponent<engine::Animator>()) animator->Play("window_out", 0, 0.0f);
}

void QuestUIResultMain::State_FeedSelect(Case c) {
    if (c == Case::Init) {
        m_UIResultFeedSelect = MakeStage<QuestUIResult_FeedSelect>(prefUIResultFeedSelect);
        m_UIResultFeedSelect->Init(*m_PlayerInfo, engine::IfAlive(this, &QuestUIResultMain::FinishQuest));
    } else if (c == Case::Exec) {
        if (m_UIResultFeedSelect && m_UIResultFeedSelect->IsEnd())
            m_FSM.ChangeState(Of<&QuestUIResultMain::State_InitUI>());
    } else if (QuestUIResult_FeedSelect* stage = m_UIResultFeedSelect.Get()) {
        engine::Object::Destroy(stage->gameObject());
        m_UIResultFeedSelect = nullptr;
    }
}

void QuestUIResultMain::State_InitUI(Case c) {
    if (c == Case::Init) {
        if (engine::GameObject* go = engine::Template::Instantiate(prefBGWindow, transform()))
            m_UIBGWindow = go->GetComponent<UISetupObject>();
        m_UIQuestClear = engine::Template::Instantiate(prefQuestClear, transform());
        m_UIBGEffect = engine::Template::Instantiate(prefBGEffect, transform());
        if (UISetupObject* window = m_UIBGWindow.Get()) {
            window->SetOnClick_Button(engine::IfAlive(this, &QuestUIResultMain::OnClick_OK));
            // The window stays hidden until the clear banner has finished. State_InitUI shows it
            // on a later Exec.
            window->gameObject()->SetActive(false);
        }
        m_WindowShown = false;
        return;
    }
    if (c != Case::Exec) return;
    UISetupObject* window = m_UIBGWindow.Get();
    // Two waits in a row: first the banner, then the window's own opening animation. m_WindowShown
    // separates them, so the window's animator is first asked on the Exec after its activation.
    // With no window, the Exec after the banner's end goes straight on to State_Feed.
    if (!m_WindowShown) {
        if (AnimationDone(m_UIQuestClear.Get())) {
            if (window) window->gameObject()->SetActive(true);
            m_WindowShown = true;
        }
    } else if (!window || AnimationDone(window->UIObject())) {
        m_FSM.ChangeState(Of<&QuestUIResultMain::State_Feed>());
    }
}

void QuestUIResultMain::State_Feed(Case c) {
    if (c == Case::Init) {
        m_UIResultFeed = MakeStage<QuestUIResult_Feed>(prefUIResultFeed);
        m_UIResultFeed->Init(*m_PlayerInfo);
    } else if (c == Case::Exec) {
        if (m_UIResultFeed && m_UIResultFeed->IsEnd())
            m_FSM.ChangeState(Of<&QuestUIResultMain::State_Achieve>());
    } else if (QuestUIResult_Feed* stage = m_UIResultFeed.Get()) {
        engine::Object::Destroy(stage->gameObject());
        m_UIResultFeed = nullptr;
    }
}

void QuestUIResultMain::State_Achieve(Case c) {
    if (c == Case::Init) {
        m_UIResultAchieve = MakeStage<QuestUIResult_Achieve>(prefUIResultAchieve);
        // Without a stored answer the stage gets a default one. The conditional yields a temporary
        // that lives only for this call, so Init must copy what it needs from it.
        m_UIResultAchieve->Init(*m_PlayerInfo,
                                m_FinishQuestResponse ? *m_FinishQuestResponse : FinishQuestResponse{});
    } else if (c == Case::Exec) {
        if (m_UIResultAchieve && m_UIResultAchieve->IsEnd())
            m_FSM.ChangeState(Of<&QuestUIResultMain::State_Item>());
    } else if (QuestUIResult_Achieve* stage = m_UIResultAchieve.Get()) {
        engine::Object::Destroy(stage->gameObject());
        m_UIResultAchieve = nullptr;
    }
}

void QuestUIResultMain::State_Item(Case c) {
    if (c == Case::Init) {
        m_UIResultItem = MakeStage<QuestUIResult_Item>(prefUIResultItem);
        m_UIResultItem->Init(*m_PlayerInfo,
                             m_FinishQuestResponse ? *m_FinishQuestResponse : FinishQuestResponse{});
    } else if (c == Case::Exec) {
        // This state has no branch for leaving, so the item stage stays on screen in State_End
        // until Close destroys it, and OK clicks still reach it.
        if (m_UIResultItem && m_UIResultItem->IsEnd()) m_FSM.ChangeState(Of<&QuestUIResultMain::State_End>());
    }
}

// Being in this state is itself the signal: IsEnd compares the current state with it.
void QuestUIResultMain::State_End(Case) {}
