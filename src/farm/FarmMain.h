#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "farm/FarmTransactionRecords.h"
#include "farm/PlayerFarmInfo.h"
#include "frame/ActMode.h"
#include "net/BaseResponse.h"
#include "quest/runtime/TiledMapData.h"

struct PlayerInfo;
class FarmUIMainMenu;
class FarmUIHarvest;
class FarmSelectExpansionController;
class QuestCamera;
class QuestFader;
class QuestRT;
class TiledMapRenderer;
class UIPopupWindowStacker;
namespace engine {
class Text;
}

// One plot of the farm on the map: its ridge, coloured by the farm's rank, and the plant growing
// on it.
class FarmPlantObject {
public:
    static constexpr int FIRST_FEED_ITEM_ID = 200000;
    static constexpr int kPlantModels = 12;
    enum class PlantType : int { None = -1, Fruit = 0, Vegetable = 1, Mushroom = 2, Max = 3 };

    explicit FarmPlantObject(engine::GameObject* plot);

    void SetRidge(const PlayerFarmInfo& farm);
    void SetPlant(std::shared_ptr<PlayerFarmPlantInfo> plant);
    void UpdateAnimation(float t);
    bool HarvestAnimation();
    void SetShown(bool shown);
    bool IsShown() const;
    bool HoldsPlant() const { return static_cast<bool>(m_PlantInfo); }
    int PlantNum() const { return m_PlantNum; }
    engine::GameObject* Object() const { return m_Plot.Get(); }

private:
    engine::Ref<engine::GameObject> m_Plot;
    engine::Ref<engine::GameObject> m_ObjRidge;
    engine::Ref<engine::GameObject> m_ObjPlant;
    float m_PlantScale = 1.0f;
    std::shared_ptr<PlayerFarmPlantInfo> m_PlantInfo;
    int m_PlantNum = 0;
};

// The farm scene: the farm map seen from above with the plots of the chosen farm on it, its
// growth, vermin and condition, and the mode machine behind the main menu and the planting,
// harvest, expansion and manure screens.
class FarmMain : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmMain)
public:
    enum class eMode : int {
        None = -1,
        Plant = 0,
        Harvest = 1,
        Expansion = 2,
        Manure = 3,
        Extermination = 4,
        Exit = 5,
        Load = 6,
        Init = 7,
        Main = 8,
        ServerWait = 9,
        ChangeFarm = 10,
        ChangeInFarm = 11,
        EraseVermin = 12,
        Max = 13,
    };
    static constexpr float FARM_CENTER_X = 10.0f;
    static constexpr float FARM_CENTER_Y = 10.0f;
    static constexpr float kInsetViewOffset = 1000.0f;
    // Failed attempts to clear a friend's vermin mark before the farm goes on without it.
    static constexpr int kEraseVerminTries = 3;

    FarmMain();
    ~FarmMain() override;

    // Set by the scene builder: the layout and the window templates.
    engine::Ref<engine::GameObject> layout;
    std::string prefPlant = "Templates/Farm/FarmPlot";
    std::string prefVermin = "Templates/Farm/FarmVermin";
    std::string mapAsset = "Quest/Map/Xml/Tmx/farm01";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";
    std::string prefRT = "Templates/Model/QuestRT";

    void UpdatePlant(const PlayerFarmInfo& farm);
    void UpdateRidgeSize(const PlayerFarmInfo& farm);
    void UpdateRidgeRank(const PlayerFarmInfo& farm);
    void HarvestPlant();
    void DestroyVermin();
    static int GetMaxSizeFarmWidth();

    void ServerWait_Harvest(const HarvestFarmPlantResponse& response);
    void ServerWait_Expand(const BaseResponse& response);
    void ExterminateVermin(const BaseResponse& response);

    eMode GetMode() const { return m_ActMode.GetMode(); }
    int FarmID() const { return m_FarmID; }
    const std::shared_ptr<PlayerFarmInfo>& FarmInfo() const { return m_FarmInfo; }
    FarmUIMainMenu* MainMenu() const { return m_UIMainMenu.get(); }
    FarmSelectExpansionController* Expansion() const { return m_FarmSelectExpansion.Get(); }
    engine::GameObject* WindSetup() const { return m_UIWindSetup.Get(); }
    // The windows' stacker and the root they are made under.
    UIPopupWindowStacker* Stacker();
    engine::Transform* WindowRoot() const;
    size_t VerminCount() const { return m_Vermin.size(); }
    eFarmPlantCondition PrevCondition() const { return m_PrevCondition; }
    const std::vector<FarmPlantObject>& Plots() const { return m_Plant; }
    static bool IsHarvestAnimEnd() { return is_harvest_anim_end; }
    TiledMapRenderer* MapRenderer() const { return m_MapGen.Get(); }
    QuestCamera* MapCamera() const { return m_QuestCam.Get(); }
    QuestRT* InsetView() const { return m_QuestRT.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Mode(eMode mode, ActModeBase::eActID act);
    // The modes with more than a line or two of their own.
    void ModeLoad(ActModeBase::eActID act);
    void ModeMain(ActModeBase::eActID act);
    void ModeHarvest(ActModeBase::eActID act);
    void ModeExpansion(ActModeBase::eActID act);
    void BackBtnExit();
    void ChangeFarm(int step);
    void RefreshFriendVermin();
    void UpdateVermin();
    void UpdateConditionEffect(float t);
    void ShowCondition(const char* mark, const char* se);
    void DestroyConditionEffect();
    void SetTitle();
    void SetUpMap();
    void StartEraseVermin();
    engine::Routine HarvestRoutine();
    bool FadeEnd() const;

    ActMode<eMode> m_ActMode;
    TiledMapData m_Tiled;
    engine::Ref<TiledMapRenderer> m_MapGen;
    engine::Ref<QuestCamera> m_QuestCam;
    engine::Ref<QuestRT> m_QuestRT;
    engine::Ref<engine::GameObject> m_PlantRoot;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    int m_FarmID = 0;
    std::shared_ptr<PlayerFarmInfo> m_FarmInfo;
    std::vector<FarmPlantObject> m_Plant;
    std::vector<engine::Ref<engine::GameObject>> m_Vermin;
    eFarmPlantCondition m_PrevCondition = eFarmPlantCondition::None;
    engine::Ref<engine::GameObject> m_ConditionAnim;
    std::unique_ptr<FarmUIMainMenu> m_UIMainMenu;
    engine::Ref<FarmUIHarvest> m_UIHarvest;
    engine::Ref<FarmSelectExpansionController> m_FarmSelectExpansion;
    // A spare window of the scene, hidden from the start.
    engine::Ref<engine::GameObject> m_UIWindSetup;
    engine::Ref<QuestFader> m_Fader;
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<engine::Text> m_Title;
    eMode m_ServerWaitNextState = eMode::None;
    std::shared_ptr<HarvestFarmPlantData> m_HarvestData;
    int m_EraseVermin = 0;
    bool EraseVerminEnd = false;
    bool EraseVerminError = false;
    int m_EraseVerminFailures = 0;
    bool m_BackRequested = false;
    static inline bool is_harvest_anim_end = false;
};
