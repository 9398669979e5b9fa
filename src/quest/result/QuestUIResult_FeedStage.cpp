// The 3D feeding stage of the first result stage: monsters, foods, their holder and the eating.

#include <algorithm>

#include "battle/engine/BattleTestParamLoader.h"
#include "battle/scene/BattleModelBody.h"
#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "frame/GlobalMgr.h"
#include "frame/Util.h"
#include "quest/result/QuestFeedModelRoot.h"
#include "quest/result/QuestUIResult_FeedSelect.h"
#include "quest/result/QuestUIResult_FeedStage.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "ui/FeedModel.h"
#include "ui/MapModel.h"
#include "ui/ModelFactory.h"
#include "ui/MonsterCharaModel.h"
#include "ui/UIUtil.h"

namespace {

// Goes together with motion state 0, the state the checks below read as idle, for both kinds of
// body.
constexpr int kIdleSubState = 5;

int MotionState(const BattleMonsterMdl& mdl) {
    if (mdl.m_MonsterCharaModel) return static_cast<int>(mdl.m_MonsterCharaModel->GetCurrentMotionState());
    if (mdl.m_StandIn) return mdl.m_StandIn->GetState();
    return 0;
}

bool InTransition(const BattleMonsterMdl& mdl) {
    return mdl.m_MonsterCharaModel && mdl.m_MonsterCharaModel->IsAnimationInTransition();
}

void ChangeIdle(BattleMonsterMdl& mdl) {
    if (mdl.m_MonsterCharaModel)
        mdl.m_MonsterCharaModel->ChangeMotion(0, kIdleSubState);
    else if (mdl.m_StandIn)
        mdl.m_StandIn->ChangeMotion(0, kIdleSubState);
}

// Finds the node that carries the dish while the monster eats. It can be null, so the caller has
// to check before parenting to it.
engine::Transform* FeedNode(const BattleMonsterMdl& mdl) {
    if (mdl.m_MonsterCharaModel) return mdl.m_MonsterCharaModel->GetFeedTransform();
    if (mdl.m_StandIn) return mdl.m_StandIn->FindNode("esa_anim");
    return nullptr;
}

}  // namespace

// Builds root, camera, map, monsters and food holder in that order, since the root is the parent
// of the rest and the map load needs the camera. Clearing first means a second call replaces the
// old stage instead of adding another. Loading is still under way on return; poll IsModelLoad.
void QuestUIResult_FeedStage::InitModel() {
    RemoveModel();
    engine::GameObject* root = engine::GameObject::Create("FeedingModel");
    root->GetTransform()->SetLocalPosition(m_Owner.m_modelPos);
    m_ModelRoot = root->GetTransform();

    engine::GameObject* cam = engine::GameObject::Create("FeedingCamera");
    cam->GetTransform()->SetParent(root->GetTransform(), false);
    cam->GetTransform()->SetLocalPosition(m_Owner.m_cameraPos);
    cam->GetTransform()->SetLocalEulerAngles(m_Owner.m_cameraAngle);
    engine::Camera* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = m_Owner.m_cameraFieldOfView;
    camera->depth = m_Owner.m_cameraDepth;
    // Kept off while models load, so that a half-built stage is not drawn; ShowModel switches it
    // on.
    camera->SetEnabled(false);
    m_ModelCamera = camera;

    const eQuestMotifID motif = GlobalMgr::GetMotifID();
    // Only an Arena map gets the player's world ID; for the other motifs -1 is passed.
    const int option = motif == eQuestMotifID::Arena ? m_Owner.m_PlayerInfo->worldID : -1;
    if (MapModel* map = ModelFactory::Instance()->MakeMapModel()) {
        map->transform()->SetParent(root->GetTransform(), false);
        map->LoadBattleMap(motif, option, camera);
        m_MapModel = map;
    }

    m_MonsterModel.clear();
    for (int i = 0; i < m_Owner.m_FeedItemNum; ++i) {
        const auto& master = m_Owner.m_MonsterInfo[static_cast<size_t>(i)]->monsterMaster();
        // Without master data a Wolf with serial 0 takes the place, so a model exists for each
        // target and the indexes stay in step with m_MonsterInfo.
        const eMonsterCategory category = master ? master->monsterCategory : eMonsterCategory::Wolf;
        const int serial =
            master ? BattleTestParamLoader::DecodeModelName(master->modelName).serialNumber : 0;
        auto mdl = BattleMonsterMdl::Create(category, serial, root->GetTransform());
        const QuestUIResult_FeedSelect::MonsterLayout layout =
            i < static_cast<int>(m_Owner.m_monsterLayoutList.size())
                ? m_Owner.m_monsterLayoutList[static_cast<size_t>(i)]
                : QuestUIResult_FeedSelect::MonsterLayout{};
        // The layout is flat, so its second number becomes depth: the fifth default place {0.0,
        // 0.9} turns into (0, 0, 0.9). Position and angle are both filled in before SetSelectPos
        // is called.
        mdl->m_SelectPos = engine::Vector3(layout.position.x, 0.0f, layout.position.y);
        mdl->m_SelectAngY = layout.rotationY;
        mdl->SetSelectPos();
        m_MonsterModel.push_back(std::move(mdl));
        m_MonsterMotionState[static_cast<size_t>(i)] = eMonsterMotionState::Idle;
    }
    m_EffectStartTime.fill(0.0f);
    // If the holder can't be made, m_FeedModelRoot stays null from RemoveModel and the foods are
    // hung on the stage root instead.
    if (engine::GameObject* holder =
            engine::Template::Instantiate(m_Owner.prefFeedModelRoot, root->GetTransform()))
        m_FeedModelRoot = holder->GetComponent<QuestFeedModelRoot>();
}

bool QuestUIResult_FeedStage::IsModelLoad() const {
    // Also covers the time before InitModel and after RemoveModel, when the empty monster list
    // alone would pass as loaded.
    if (!m_MapModel || !m_MapModel->IsLoaded()) return false;
    for (const auto& mdl : m_MonsterModel) {
        // A model whose download failed stands in as a body, so the stage never waits forever.
        mdl->FallBackIfLoadFailed();
        // Stops at the first monster still loading, so those after it get their fallback check on
        // a later call. The method has to be polled until it returns true.
        if (!mdl->IsLoaded()) return false;
    }
    return true;
}

// Only asks for idle; the change may take some frames, so IsModelMotionInitialize is polled
// afterwards.
void QuestUIResult_FeedStage::InitModelMotion() {
    for (size_t i = 0; i < m_MonsterModel.size(); ++i) {
        ChangeIdle(*m_MonsterModel[i]);
        m_MonsterMotionState[i] = eMonsterMotionState::Idle;
    }
}

bool QuestUIResult_FeedStage::IsModelMotionInitialize() const {
    for (const auto& mdl : m_MonsterModel)
        if (MotionState(*mdl) != 0 || InTransition(*mdl)) return false;
    return true;
}

void QuestUIResult_FeedStage::ShowModel() {
    if (engine::Camera* camera = m_ModelCamera.Get()) camera->SetEnabled(true);
}

// Monsters are released before the root they were created under is destroyed. Setting the
// references to null makes a repeated call, or one before InitModel, do nothing more.
void QuestUIResult_FeedStage::RemoveModel() {
    m_MonsterModel.clear();
    if (engine::Transform* root = m_ModelRoot.Get()) engine::Object::Destroy(root->gameObject());
    m_ModelRoot = nullptr;
    m_ModelCamera = nullptr;
    m_MapModel = nullptr;
    m_FeedModelRoot = nullptr;
    m_FeedMixEffect = nullptr;
}

// Loads the foods of the feeding that m_FeedingCountNow names. The old references are only dropped
// here, not destroyed: the raw foods go in RemoveOriginalFeedModel, and a dish under an "esa_anim"
// node goes when the eating state is left.
void QuestUIResult_FeedStage::LoadFeedModel() {
    for (auto& ref : m_OriginalFeedModel) ref = nullptr;
    for (auto& ref : m_MixFeedModel) ref = nullptr;
    QuestFeedModelRoot* holder = m_FeedModelRoot.Get();
    for (int i = 0; i < m_Owner.m_FeedItemNum; ++i) {
        engine::Transform* place = holder ? holder->Place(i) : nullptr;
        if (!place) place = m_ModelRoot.Get();
        const int food = QuestTemporaryPlayerInfo::GetFeedItemID(m_Owner.m_FeedingCountNow, i);
        // An empty slot or unknown food has no master entry and so shows no raw food, but the
        // mixed dish below is still made for that slot.
        if (const auto feed = ItemLogic::GetFeedMasterInfo(food)) {
            if (FeedModel* model = ModelFactory::Instance()->MakeFeedModel()) {
                model->Load(feed->modelName);
                model->transform()->SetParent(place, false);
                if (i < static_cast<int>(m_Owner.m_feedPositionList.size()))
                    model->transform()->SetLocalPosition(m_Owner.m_feedPositionList[static_cast<size_t>(i)]);
                model->gameObject()->SetActive(true);
                m_OriginalFeedModel[static_cast<size_t>(i)] = model;
            }
        }
        // Each monster gets a dish of its own, because UpdateModelMotion later moves dish i onto
        // monster i.
        if (FeedModel* dish = ModelFactory::Instance()->MakeFeedModel()) {
            dish->LoadMixFeed();
            dish->transform()->SetParent(place, false);
            dish->gameObject()->SetActive(true);
            m_MixFeedModel[static_cast<size_t>(i)] = dish;
        }
    }
}

// Empty references are skipped, so a slot without a food never holds up the wait.
bool QuestUIResult_FeedStage::IsFeedModelLoad() const {
    for (const auto* list : {&m_OriginalFeedModel, &m_MixFeedModel})
        for (const auto& ref : *list)
            if (const FeedModel* model = ref.Get(); model && !model->IsLoaded()) return false;
    return true;
}

void QuestUIResult_FeedStage::SetOriginalFeedModelVisible(bool visible) {
    for (auto& ref : m_OriginalFeedModel)
        if (FeedModel* model = ref.Get()) model->SetVisible(visible);
}

void QuestUIResult_FeedStage::SetMixFeedModelVisible(bool visible) {
    for (auto& ref : m_MixFeedModel)
        if (FeedModel* model = ref.Get()) model->SetVisible(visible);
}

// Clearing the references as well lets later visibility and load checks pass over the removed
// foods.
void QuestUIResult_FeedStage::RemoveOriginalFeedModel() {
    for (auto& ref : m_OriginalFeedModel) {
        if (FeedModel* model = ref.Get()) engine::Object::Destroy(model->gameObject());
        ref = nullptr;
    }
}

// Plays the holder's animation from its beginning, so that each feeding shows the throw anew. The
// start time is taken even without an animator, because the throw and mix waits run on the clock
// and not on the animation.
void QuestUIResult_FeedStage::PlayFeedModelMotion() {
    if (QuestFeedModelRoot* holder = m_FeedModelRoot.Get())
        if (engine::Animator* animator = holder->animator()) {
            animator->SetEnabled(true);
            animator->Play("New State", 0, 0.0f);
        }
    m_FeedMotionStartTime = GlobalMgr::GetTime();
}

bool QuestUIResult_FeedStage::IsFeedModelThrowMotionFinish() const {
    return GlobalMgr::GetTime() - m_FeedMotionStartTime >= m_Owner.m_feedThrowMotionDuration;
}

// Removes the previous effect first, so at most one exists at a time.
void QuestUIResult_FeedStage::PlayFeedMixEffect() {
    RemoveFeedMixEffect();
    if (engine::GameObject* effect =
            engine::Template::Instantiate(m_Owner.prefFeedMixEffect, m_ModelRoot.Get())) {
        effect->GetTransform()->SetLocalPosition(m_Owner.m_feedMixEffectPosition);
        m_FeedMixEffect = effect;
    }
}

bool QuestUIResult_FeedStage::IsFeedMixEffectFinish() const {
    return GlobalMgr::GetTime() - m_FeedMotionStartTime >=
           m_Owner.m_feedThrowMotionDuration + m_Owner.m_feedMixEffectDuration;
}

void QuestUIResult_FeedStage::RemoveFeedMixEffect() {
    if (engine::GameObject* effect = m_FeedMixEffect.Get()) engine::Object::Destroy(effect);
    m_FeedMixEffect = nullptr;
}

// A missing holder or animator counts as finished, otherwise the wait would never end.
bool QuestUIResult_FeedStage::IsFeedModelMotionFinish() const {
    const QuestFeedModelRoot* holder = m_FeedModelRoot.Get();
    const engine::Animator* animator = holder ? holder->animator() : nullptr;
    return !animator || UIUtil::IsAnimationEnd(animator);
}

// Only sets the schedule and rewinds the clock; UpdateModelMotion must then be called once per
// frame to start and follow the motions.
void QuestUIResult_FeedStage::PlayModelEatMotion() {
    m_EffectDuration = 0.0f;
    for (size_t i = 0; i < m_MonsterModel.size(); ++i) {
        m_EffectStartTime[i] = static_cast<float>(i + 1) * m_Owner.m_feedPreferenceMotionInterval;
        m_MonsterMotionState[i] = eMonsterMotionState::Idle;
    }
}

// Takes each monster through Idle, Transit, Play and Finish, by one step per call at most.
void QuestUIResult_FeedStage::UpdateModelMotion() {
    const float dt = GlobalMgr::GetDeltaTime();
    for (size_t i = 0; i < m_MonsterModel.size(); ++i) {
        BattleMonsterMdl& mdl = *m_MonsterModel[i];
        switch (m_MonsterMotionState[i]) {
            case eMonsterMotionState::Idle: {
                const float s = m_EffectStartTime[i];
                // The window includes its start and excludes its end, and the next one begins
                // where it ended, so a start time falls into a single frame. At 0.3 seconds
                // elapsed and a frame of 0.15, the window from 0.3 up to 0.45 starts the monster
                // due at 0.4.
                if (!(m_EffectDuration <= s && s < m_EffectDuration + dt)) break;
                // It reacts to the best food of the serving, its own or another's.
                eMonsterFeedPreference best = eMonsterFeedPreference::Hate;
                // Looks at all slots and not just the filled ones; -1 marks an empty slot.
                // std::max compares the enum's values, so eMonsterFeedPreference must stay ordered
                // from worst to best. With no food at all the result is Hate.
                for (int slot = 0; slot < quest_result::kFeedSlotMax; ++slot) {
                    const int food = QuestTemporaryPlayerInfo::GetFeedItemID(m_Owner.m_FeedingCountNow, slot);
                    if (food != -1)
                        best = std::max(best, PlayerLogic::CalcPlayerMonsterFeedPreference(
                                                  *m_Owner.m_MonsterInfo[i], food));
                }
                mdl.ChangeMotion(BattleMonsterMdl::GetEatMotionIDOfFeedPreference(best), true);
                m_MonsterMotionState[i] = eMonsterMotionState::Transit;
                break;
            }
            case eMonsterMotionState::Transit:
                // The new motion may not show at once. Moving on while the state still reads 0
                // would make the Play step take the monster for finished before it had eaten.
                if (MotionState(mdl) == 0) break;
                if (FeedModel* dish = m_MixFeedModel[i].Get()) {
                    // Divides out the monster's own scale, which the dish inherits once it hangs
                    // on the model: for a scale of 1.5 the factor is 0.3 / 1.5 = 0.2, and 0.2 *
                    // 1.5 gives 0.3 again. A scale of 0 uses 1 to avoid the division.
                    const float initial = mdl.m_InitScale.x;
                    const float f = initial == 0.0f ? 1.0f : m_Owner.m_feedModelScaleForEatMotion / initial;
                    dish->transform()->SetLocalScale(engine::Vector3(f, f, f));
                    // Passing false keeps the local scale just set. Without a node the dish stays
                    // at its place in the holder.
                    if (engine::Transform* node = FeedNode(mdl)) dish->transform()->SetParent(node, false);
                }
                m_MonsterMotionState[i] = eMonsterMotionState::Play;
                break;
            case eMonsterMotionState::Play:
                // Either sign is enough: the monster has gone back to idle, or its animation has
                // reached the end.
                if (MotionState(mdl) == 0 || mdl.IsAnimationEnd())
                    m_MonsterMotionState[i] = eMonsterMotionState::Finish;
                break;
            case eMonsterMotionState::Finish:
                break;
        }
    }
    // Advanced after the loop, so all monsters of one frame are tested against the same window.
    m_EffectDuration += dt;
}

bool QuestUIResult_FeedStage::IsModelMotionFinish() const {
    for (size_t i = 0; i < m_MonsterModel.size(); ++i)
        if (m_MonsterMotionState[i] != eMonsterMotionState::Finish) return false;
    return true;
}

// Leaves the recorded motion states alone, so IsModelMotionFinish keeps its answer after the
// monsters return to idle.
void QuestUIResult_FeedStage::StopModelMotion() {
    for (const auto& mdl : m_MonsterModel) ChangeIdle(*mdl);
}

// Turns a monster's index into its rank from the smallest x upwards. The default x values -1.05,
// -0.35, 0.35, 1.05 and 0.0 give ranks 0, 1, 3, 4 and 2. An index outside the list comes back
// unchanged.
int QuestUIResult_FeedStage::CalcMonsterLayoutIndex(int monsterIndex) const {
    if (monsterIndex < 0 || monsterIndex >= static_cast<int>(m_Owner.m_monsterLayoutList.size()))
        return monsterIndex;
    const float x = m_Owner.m_monsterLayoutList[static_cast<size_t>(monsterIndex)].position.x;
    int rank = 0;
    // The comparison is strict, so two places with the same x share a rank.
    for (int i = 0; i < static_cast<int>(m_Owner.m_monsterLayoutList.size()); ++i)
        if (i != monsterIndex && m_Owner.m_monsterLayoutList[static_cast<size_t>(i)].position.x < x) ++rank;
    return rank;
}

// ---- food holder and the eat hook

void StateMachine_FeedModelDestroy::OnStateExit(engine::GameObject* animatorObject) {
    engine::GameObject* node = Util::FindChild(animatorObject, "esa_anim");
    if (!node) return;
    engine::Transform* t = node->GetTransform();
    // Runs from the last child to the first, so removing one can't shift those still to be
    // visited. The node itself stays, ready to carry the dish of the next feeding.
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

// Detects leaving a state by comparing the animator's state name with that of the previous frame,
// so it must run every frame.
void StateMachine_FeedModelDestroy::LateUpdate() {
    const engine::Animator* animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    const std::string now = animator->GetCurrentStateName(0);
    // Fires when the name has changed and the previous one is in the list, so a move from one
    // listed state to another clears the dish too.
    if (now != m_Last && std::find(states.begin(), states.end(), m_Last) != states.end())
        OnStateExit(gameObject());
    m_Last = now;
}
