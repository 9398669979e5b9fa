/*
 * Pairs the steps of the feeding scene with const checks on their progress, such as LoadFeedModel
 * with IsFeedModelLoad or PlayFeedMixEffect with IsFeedMixEffectFinish, so a caller can start a
 * step and poll it. Per-slot state sits in arrays of kFeedSlotMax, while the monster models sit in
 * a vector that may be shorter. The stage holds its owner by reference and cannot be copied.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/scene/BattleMonsterMdl.h"
#include "engine/core/GameObject.h"
#include "quest/result/QuestResultFeedRules.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
// Forward declarations do for types held by engine::Ref or by reference. BattleMonsterMdl is
// included in full, because destroying the unique_ptrs needs the complete type.
class FeedModel;
class MapModel;
class QuestFeedModelRoot;
class QuestUIResult_FeedSelect;

// The small 3D stage of the feeding result: the map, the fed monsters, their foods and the
// eating. Owned by the feed select, whose settings and feed targets it reads.
class QuestUIResult_FeedStage {
public:
    enum class eMonsterMotionState : int { Idle = 0, Transit = 1, Play = 2, Finish = 3 };

    explicit QuestUIResult_FeedStage(QuestUIResult_FeedSelect& owner) : m_Owner(owner) {}
    QuestUIResult_FeedStage(const QuestUIResult_FeedStage&) = delete;
    QuestUIResult_FeedStage& operator=(const QuestUIResult_FeedStage&) = delete;

    void InitModel();
    bool IsModelLoad() const;
    void InitModelMotion();
    bool IsModelMotionInitialize() const;
    void ShowModel();
    void RemoveModel();
    void LoadFeedModel();
    bool IsFeedModelLoad() const;
    void SetOriginalFeedModelVisible(bool visible);
    void SetMixFeedModelVisible(bool visible);
    void RemoveOriginalFeedModel();
    void PlayFeedModelMotion();
    bool IsFeedModelThrowMotionFinish() const;
    void PlayFeedMixEffect();
    bool IsFeedMixEffectFinish() const;
    void RemoveFeedMixEffect();
    bool IsFeedModelMotionFinish() const;
    void PlayModelEatMotion();
    void UpdateModelMotion();
    bool IsModelMotionFinish() const;
    void StopModelMotion();
    int CalcMonsterLayoutIndex(int monsterIndex) const;

    engine::Camera* ModelCamera() const { return m_ModelCamera.Get(); }
    engine::Transform* ModelRoot() const { return m_ModelRoot.Get(); }
    // The slot is not checked here, unlike in MonsterModel: it must lie in 0 to kFeedSlotMax - 1,
    // and a negative one would turn into a huge index.
    eMonsterMotionState MonsterMotionState(int slot) const {
        return m_MonsterMotionState[static_cast<size_t>(slot)];
    }
    // The monster model fed from a slot, null past the fed ones.
    const BattleMonsterMdl* MonsterModel(int slot) const {
        // The bound is the vector's own size: with two models, slots 0 and 1 give a model while -1
        // and 2 give null.
        return slot >= 0 && slot < static_cast<int>(m_MonsterModel.size())
                   ? m_MonsterModel[static_cast<size_t>(slot)].get()
                   : nullptr;
    }

private:
    // A reference cannot be rebound, so the owner must outlive the stage.
    QuestUIResult_FeedSelect& m_Owner;
    engine::Ref<engine::Transform> m_ModelRoot;
    engine::Ref<QuestFeedModelRoot> m_FeedModelRoot;
    engine::Ref<engine::Camera> m_ModelCamera;
    engine::Ref<MapModel> m_MapModel;
    std::vector<std::unique_ptr<BattleMonsterMdl>> m_MonsterModel;
    std::array<eMonsterMotionState, quest_result::kFeedSlotMax> m_MonsterMotionState{};
    std::array<engine::Ref<FeedModel>, quest_result::kFeedSlotMax> m_OriginalFeedModel;
    std::array<engine::Ref<FeedModel>, quest_result::kFeedSlotMax> m_MixFeedModel;
    float m_FeedMotionStartTime = 0.0f;
    engine::Ref<engine::GameObject> m_FeedMixEffect;
    float m_EffectDuration = 0.0f;
    std::array<float, quest_result::kFeedSlotMax> m_EffectStartTime{};
};
