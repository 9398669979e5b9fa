/*
 * Runs the feeding step of a quest's result as a state machine and keeps the settings, counters
 * and UI references its states share. Init takes the player's record and the delegate for the
 * finish answer; after that m_FSM holds the current state, and an owner can poll IsEnd. The 3D
 * side is left to m_Stage, which reads the settings, the feed targets and the feeding number
 * straight from this object instead of being handed them. Those values must therefore be in place
 * before the stage builds its models or loads the foods of a feeding.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backup/LocalBackupQuest.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frame/FSM.h"
#include "quest/result/QuestResultFeedRules.h"
#include "quest/result/QuestUIResult_FeedStage.h"
#include "quest/runtime/QuestTransactionRecords.h"

namespace engine {
class Camera;
class RectTransform;
class Text;
}  // namespace engine
class FeedModel;
class ItemIconController;
class MapModel;
class QuestFeedModelRoot;
class UIPopupWindowStacker;
class UISetupObject;

// The first result stage: the quest's monsters are fed in one to three feedings on a small 3D
// stage of their own, then the finish request goes out and its answer decides what follows.
class QuestUIResult_FeedSelect : public engine::Behaviour {
    ENGINE_COMPONENT(QuestUIResult_FeedSelect)
    // The stage reads the settings and the feed targets.
    friend class QuestUIResult_FeedStage;

public:
    // One standing place, relative to the stage root. The stage gives entry i of
    // m_monsterLayoutList to feed target i, and a target past the end of the list gets a
    // default-built layout.
    struct MonsterLayout {
        engine::Vector2 position;  // x, and the depth that becomes z
        float rotationY = 0.0f;
        FIELDS(position, rotationY)
    };
    using eMonsterMotionState = QuestUIResult_FeedStage::eMonsterMotionState;

    QuestUIResult_FeedSelect() = default;
    // A copy takes the settings only; the run's state starts afresh.
    QuestUIResult_FeedSelect(const QuestUIResult_FeedSelect& other)
        : engine::Behaviour(other),
          prefUIFood(other.prefUIFood),
          prefUIItemListWindow(other.prefUIItemListWindow),
          prefUIPopupStacker(other.prefUIPopupStacker),
          prefFeedModelRoot(other.prefFeedModelRoot),
          prefFeedMixEffect(other.prefFeedMixEffect),
          prefDropManureEffect(other.prefDropManureEffect),
          prefOkawariEffect(other.prefOkawariEffect),
          m_modelPos(other.m_modelPos),
          m_cameraPos(other.m_cameraPos),
          m_cameraAngle(other.m_cameraAngle),
          m_cameraFieldOfView(other.m_cameraFieldOfView),
          m_cameraDepth(other.m_cameraDepth),
          m_monsterLayoutList(other.m_monsterLayoutList),
          m_feedPositionList(other.m_feedPositionList),
          m_feedThrowMotionDuration(other.m_feedThrowMotionDuration),
          m_feedMixEffectPosition(other.m_feedMixEffectPosition),
          m_feedMixEffectDuration(other.m_feedMixEffectDuration),
          m_feedPreferenceMotionInterval(other.m_feedPreferenceMotionInterval),
          m_feedModelScaleForEatMotion(other.m_feedModelScaleForEatMotion),
          m_manureDropEffectInterval(other.m_manureDropEffectInterval),
          m_nearUIRoot(other.m_nearUIRoot),
          m_farUIRoot(other.m_farUIRoot) {}

    std::string prefUIFood = "Templates/Quest/Result/FoodPanel";
    std::string prefUIItemListWindow = "Templates/UI/UIItemListWindow";
    std::string prefUIPopupStacker = "Templates/UI/PopupStacker";
    std::string prefFeedModelRoot = "Templates/Quest/Result/FeedModelRoot";
    std::string prefFeedMixEffect = "Templates/Quest/Result/FeedMixEffect";
    std::string prefDropManureEffect = "Templates/Quest/Result/DropManureEffect";
    std::string prefOkawariEffect = "Templates/Quest/Result/OkawariEffect";
    // The camera, map and monsters are children of a root at this point, so changing it moves the
    // whole scene together. With the defaults the camera stands at a height of -100 + 2 = -98.
    engine::Vector3 m_modelPos{0.0f, -100.0f, 0.0f};
    engine::Vector3 m_cameraPos{0.0f, 2.0f, -7.6f};
    engine::Vector3 m_cameraAngle{12.0f, 0.0f, 0.0f};
    float m_cameraFieldOfView = 40.0f;
    // Over the quest scene's map and HUD cameras, under its full-screen canvas that shows the result.
    float m_cameraDepth = 20.0f;
    // Four party places in a row, the supporter's behind them in the middle.
    std::vector<MonsterLayout> m_monsterLayoutList = {{{-1.05f, 0.2f}, 180.0f},
                                                      {{-0.35f, -0.2f}, 180.0f},
                                                      {{0.35f, 0.2f}, 180.0f},
                                                      {{1.05f, -0.2f}, 180.0f},
                                                      {{0.0f, 0.9f}, 180.0f}};
    // Offsets from each slot's place in the food holder, or from the stage root when the holder
    // has no such place. A slot past the end of the list gets no offset set.
    std::vector<engine::Vector3> m_feedPositionList = {
        {0.0f, 0.3f, 0.0f}, {0.0f, 0.3f, 0.0f}, {0.0f, 0.3f, 0.0f}, {0.0f, 0.3f, 0.0f}, {0.0f, 0.3f, 0.0f}};
    // Both this and m_feedMixEffectDuration are counted from the start of the throw, one after the
    // other: the throw is over at 0.6 seconds and the mix effect at 0.6 + 0.6 = 1.2.
    float m_feedThrowMotionDuration = 0.6f;
    engine::Vector3 m_feedMixEffectPosition{0.0f, 0.8f, 0.0f};
    float m_feedMixEffectDuration = 0.6f;
    // Staggers the monsters' eating: monster i starts (i + 1) intervals in, so with 0.2 the first
    // starts at 0.2 seconds and the fifth at 1.0.
    float m_feedPreferenceMotionInterval = 0.2f;
    // Small enough for the smallest demo monster to eat from without hiding its face.
    float m_feedModelScaleForEatMotion = 0.3f;
    float m_manureDropEffectInterval = 0.3f;
    // Children of this object: the popup stack's parent and the food panel's.
    std::string m_nearUIRoot = "near";
    std::string m_farUIRoot = "far";

    // The copy constructor names the same settings one by one. A new setting has to be added there
    // as well, or a copy silently falls back to the default value written in the class.
    FIELDS(prefUIFood, prefUIItemListWindow, prefUIPopupStacker, prefFeedModelRoot, prefFeedMixEffect,
           prefDropManureEffect, prefOkawariEffect, m_modelPos, m_cameraPos, m_cameraAngle,
           m_cameraFieldOfView, m_cameraDepth, m_monsterLayoutList, m_feedPositionList,
           m_feedThrowMotionDuration, m_feedMixEffectPosition, m_feedMixEffectDuration,
           m_feedPreferenceMotionInterval, m_feedModelScaleForEatMotion, m_manureDropEffectInterval,
           m_nearUIRoot, m_farUIRoot)

    void Init(const PlayerInfo& player_info, FinishQuestResponseDelegate responseDelegate);
    // True just while State_End is the machine's current state, so it answers false before the run
    // has reached that state.
    bool IsEnd() const { return Is<&QuestUIResult_FeedSelect::State_End>(); }

    void OnClick_FeedItemIcon(int idx);
    void OnClick_ItemList(int item_id);
    void OnClick_Decide();
    void FinishQuest(const FinishQuestResponse& response);

    // For the owner and tests.
    const std::vector<std::shared_ptr<PlayerMonsterInfo>>& FeedTargets() const { return m_MonsterInfo; }
    int FeedingCountNow() const { return m_FeedingCountNow; }
    int FeedingCountMax() const { return m_FeedingCountMax; }
    int FeedItemNum() const { return m_FeedItemNum; }
    const std::map<int, int>& Reserved() const { return m_Reserved; }
    // The 3D stage: its camera, root and the monsters' motion states.
    const QuestUIResult_FeedStage& Stage() const { return m_Stage; }
    std::string StateName() const;
    const std::string& DecideLabel() const { return m_DecideLabel; }
    int ManurePage() const { return static_cast<int>(m_DropManureCountNow); }
    int ManurePopupCount() const { return m_DropManureEffectCount; }
    const std::vector<quest_result::ManurePage>& ManurePages() const { return m_DropManureInfo; }
    ItemIconController* SlotIcon(int slot) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Case = FSM::Case;
    using State = void (QuestUIResult_FeedSelect::*)(Case);
    // The state is a template argument, so the same method and object produce equal StateFunc
    // values; Is relies on that to recognise the current state.
    template <State S>
    FSM::StateFunc Of() {
        return FSM::StateFunc::Of<S>(this);
    }
    // The const_cast is there because Of takes a non-const object. The StateFunc built here is
    // compared and then dropped, so no state runs and nothing changes.
    template <State S>
    bool Is() const {
        return m_FSM.Curr() == FSM::StateFunc::Of<S>(const_cast<QuestUIResult_FeedSelect*>(this));
    }

    // The handlers share the signature named State, which is what lets each of them serve as the
    // template argument of Of and Is.
    void State_LoadModel(Case c);
    void State_InitMotion(Case c);
    void State_SelectFeed(Case c);
    void State_LoadFeedModel(Case c);
    void State_ThrowFeed(Case c);
    void State_MixFeed(Case c);
    void State_ServeFeed(Case c);
    void State_Feed(Case c);
    void State_Request(Case c);
    void State_ShowManure(Case c);
    void State_Exit(Case c);
    void State_End(Case c);
    void State_FinishRetry(Case c);
    void State_FinishRetryNext(Case c);
    void State_FinishAppQuit(Case c);
    void State_FinishError(Case c);

    void SetFeedItemID(int slot, int item_id);
    void ApplyRememberedChoices();
    void FillAtRandom();
    void UpdateDecideLabel();
    void SetDecideLabel(const std::string& text);
    void CreateFoodPanel();
    void NextFeeding();
    void ShowOkawariEffect();
    void SendFinish();
    void StartManurePage();
    void ShowManurePopup();
    void GiveBackReserved();
    engine::Transform* UIRoot(const std::string& name);

    engine::Ref<UISetupObject> m_FoodUI;
    std::array<engine::Ref<ItemIconController>, quest_result::kFeedSlotMax> m_FeedItemIcon;
    engine::Ref<engine::Text> m_DecideButtonText;
    std::string m_DecideLabel;
    engine::Ref<UIPopupWindowStacker> m_PopupStacker;
    // The stage dereferences this for the world ID when the quest is an Arena one, so it must be
    // set before InitModel runs.
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    // The index is the monster's identity on the stage: entry i, monster model i, layout i and
    // food slot i belong together, so the order must not change once the models are built.
    std::vector<std::shared_ptr<PlayerMonsterInfo>> m_MonsterInfo;
    FinishQuestResponseDelegate m_FinishQuestResponseDelegate;

    // Bound to this object by the initializer, in copies too, because the copy constructor leaves
    // it out. The counters below are declared later and so are not yet initialized when the stage
    // is constructed; its constructor must not read them.
    QuestUIResult_FeedStage m_Stage{*this};
    engine::Ref<engine::GameObject> m_OkawariEffect;

    std::vector<quest_result::ManurePage> m_DropManureInfo;
    size_t m_DropManureCountNow = 0;
    int m_DropManureEffectCount = 0;
    float m_NextPopupTime = -1.0f;
    std::vector<engine::Ref<engine::GameObject>> m_ManurePopups;

    FSM m_FSM;
    // Counts from 1, not 0, and is passed as it stands when the stage looks up the foods of a
    // feeding. It has to be moved on before LoadFeedModel is called for the next one.
    int m_FeedingCountNow = 1;
    int m_FeedingCountMax = 1;
    int m_FeedItemIdx = 0;
    // How many monsters and food slots the stage fills. It may exceed neither the size of
    // m_MonsterInfo nor that of the stage's per-monster arrays, since both are indexed up to it
    // without a check.
    int m_FeedItemNum = 0;
    // The -1 entries are written out because an array element left without an initializer would
    // become 0, which is not the value the stage skips as an empty slot.
    std::array<int, quest_result::kFeedSlotMax> m_ManualSelectFeedItemID{-1, -1, -1, -1, -1};
    int retrystate = 0;
    // Pieces of each food this run took out of the live record.
    std::map<int, int> m_Reserved;
    quest_result::RefusalCount m_Refusals;
    bool m_BackPushed = false;
};
