#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/MonsterEnums.h"
#include "devtools/DebugGUI.h"
#include "devtools/DebugSceneGUI.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// A debug overlay over a battle view set-up: switches the battle background, adds child and adult
// monster models and plays the camera's selection animations.
class BattleViewDebug : public DebugGUI {
    ENGINE_COMPONENT_NOCOPY(BattleViewDebug)
public:
    // The three objects of a background; prefabs, cloned by ChangeBG.
    struct BackgroundSet {
        engine::Ref<engine::GameObject> model;
        engine::Ref<engine::GameObject> light;
        engine::Ref<engine::GameObject> renderSetting;
    };
    struct MonsterEntry {
        engine::Ref<engine::GameObject> model;
        std::shared_ptr<engine::AnimatorController> animator;
    };

    static constexpr int kEntryCount = 28;
    static constexpr const char* kCameraStates[] = {
        "BattleSelectCameraAnimation_1", "BattleSelectCameraAnimation_2", "BattleSelectCameraAnimation_3",
        "BattleSelectCameraAnimation_4"};

    std::vector<BackgroundSet> backgroundList;
    // Indexed by eMonsterCategory.
    std::vector<MonsterEntry> childMonsterList;
    std::vector<MonsterEntry> adultMonsterList;
    engine::Ref<engine::Transform> bgRoot;
    engine::Ref<engine::Transform> monsterRoot;
    engine::Ref<engine::Animator> cameraAnimator;
    int bgIndex = 0;

    void ChangeBG();
    void AddMonster(eMonsterCategory category, bool isChild);
    void ChangeCameraAnimation(const std::string& stateName);

protected:
    void Start() override;

private:
    void StepBG(int step);
};

// The battle view set-up's data: downloads the demo battle stages and the child and adult models
// of every category with their motions, hands them to the overlay and then enables it; "Loading"
// meanwhile. A download that fails leaves its entry empty.
class BattleViewDebugLoader : public DebugGuiBehaviour {
    ENGINE_COMPONENT_NOCOPY(BattleViewDebugLoader)
public:
    // Battle stages by map id (the quest motif + 1).
    std::vector<int> backgroundMapIDs = {1, 2, 3};
    // The model number of every entry.
    int modelNumber = 1;
    engine::Ref<BattleViewDebug> target;

    bool IsDone() const { return m_Done; }
    void OnImmediateGui() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Request();
    void Hand();

    bool m_Requested = false;
    bool m_Done = false;
    std::vector<std::vector<int>> m_StageLoads;
    // [isChild][category]: model, motion.
    std::vector<std::pair<int, int>> m_ModelLoads[2];
    DebugSceneGUI m_Gui;
};
