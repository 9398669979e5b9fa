#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "farm/FarmMasterInfo.h"
#include "farm/FarmTransactionRecords.h"
#include "farm/PlayerFarmInfo.h"

struct PlayerInfo;
struct FeedMasterInfo;
class FarmMain;
class UISetupObject;
namespace engine {
class Text;
class Button;
}  // namespace engine

// The planting count window: how many of the chosen feed to plant, wrapping at the most the
// farm's size and the player's stock allow.
class FarmUIPlant_NumSelect : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIPlant_NumSelect)
public:
    void Init(std::shared_ptr<PlayerFarmInfo> farm, int item_id,
              std::function<void(const std::string&)> func);
    void OnClick(const std::string& value);
    static int GetSizePlantNum(int size);
    int ItemNum() const { return m_ItemNum; }
    int Max() const;

private:
    void Refresh();

    engine::Ref<UISetupObject> m_UISetup;
    std::shared_ptr<PlayerFarmInfo> m_PlayerFarmInfo;
    MasterRef<FeedMasterInfo> m_FeedInfo;
    int m_ItemID = -1;
    int m_ItemNum = 0;
    int m_ItemMax = 0;
    bool m_Sent = false;
    std::function<void(const std::string&)> m_OnClickOther;
};

// The planting screen: the feed list, the rank and soil checks, then the count window.
class FarmUIPlant : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIPlant)
public:
    void Init(FarmMain* main, std::shared_ptr<PlayerInfo> player);
    void OnClickItemList(int item_id);
    void OnClickPlantNumSelect(const std::string& value);

protected:
    void Start() override;

private:
    void OpenCount(int item_id);
    void Close();

    engine::Ref<FarmMain> m_FarmMain;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    std::shared_ptr<PlayerFarmInfo> m_PlayerFarmInfo;
};

// The harvest's farm-experience window: shows what the harvest took from the soil.
class FarmUIHarvest_LevelDownNormal : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIHarvest_LevelDownNormal)
public:
    static constexpr float WAIT_SEC = 0.5f;
    static constexpr float ADD_EXP_SEC = 1.0f;
    static constexpr float GAUGE_INTAVAL = 0.1f;
    enum class eState : int { Init = 0, Anim = 1, Warn = 2, End = 3 };

    void Init(std::function<void(const std::string&)> func, int prev_exp);
    eState State() const { return m_State; }
    void OnClick(const std::string& value);
    void OnHarvestLevelDownBackRequest();

protected:
    void Update() override;

private:
    void SetBars(float light);

    engine::Ref<UISetupObject> m_UISetup;
    std::shared_ptr<PlayerFarmInfo> m_PlayerFarmInfo;
    MasterRef<FarmRankMasterInfo> m_Rank;
    std::function<void(const std::string&)> m_OnClick;
    int m_SubExp = 0;
    float m_Sec = 0.0f;
    eState m_State = eState::Init;
    float deltaTime = 1.0f;
    float m_GaugeTime = 0.0f;
};

// The harvest screen: applies the server's harvest, lists the items, then the experience window.
class FarmUIHarvest : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIHarvest)
public:
    void Init(FarmMain* main, const HarvestFarmPlantData& data);
    bool IsEnd() const { return m_IsEnd; }
    void OnClick(const std::string& value);
    FarmUIHarvest_LevelDownNormal* LevelDown() const { return m_LevelDown.Get(); }

private:
    engine::Ref<FarmMain> m_FarmMain;
    engine::Ref<FarmUIHarvest_LevelDownNormal> m_LevelDown;
    int m_PrevFarmExp = 0;
    bool m_IsEnd = false;
    bool m_ResultShown = false;
};

// The normal manure window: one experience per piece, with a gauge and the rank's level-up.
class FarmUIManure_Normal : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIManure_Normal)
public:
    static constexpr float ADD_EXP_SEC = 1.0f;
    static constexpr float GAUGE_INTAVAL = 0.1f;

    void Init(int item_id, std::function<void(const std::string&)> func);
    void OnClick(const std::string& value);
    void OnNormalManureBackRequest();
    int ItemNum() const { return m_ItemNum; }
    int Cap() const;
    bool IsLvUp() const { return m_LvUp; }
    bool IsServerWait() const { return m_ServerWait; }
    bool IsExec() const { return m_Exec; }

protected:
    void Update() override;

private:
    void Refresh();
    void BeginExecAddExpDisp();
    void LvUpWindow(int oldlv, int newlv);
    void SetBars(float dark, float light);
    void SetInteractable(bool flag);

    engine::Ref<UISetupObject> m_UISetup;
    std::function<void(const std::string&)> m_OnClickOther;
    std::shared_ptr<PlayerFarmInfo> m_PlayerFarmInfo;
    int m_ItemID = -1;
    int m_ItemNum = 0;
    int m_ItemMax = 0;
    int m_AddExp = 0;
    int m_BaseExp = 0;
    bool m_Exec = false;
    float m_Sec = 0.0f;
    int m_FarmRank = 1;
    bool m_ServerWait = false;
    bool m_LvUp = false;
    float m_GaugeTime = 0.0f;
    float deltaTime = 1.0f;
};

// The manure screen: normal manure or a skill manure for the farm.
class FarmUIManure : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIManure)
public:
    void Init(FarmMain* main);
    static int calcEnableSkillNum();
    void OnManureBackRequest();

protected:
    void Start() override;

private:
    void OnSelect(const std::string& value);
    void OnClickItemList(int item_id);
    void Finish();

    engine::Ref<FarmMain> m_FarmMain;
    std::shared_ptr<PlayerFarmInfo> m_PlayerFarmInfo;
    int m_ItemID = -1;
    int m_ItemIDPrev = -1;
    bool m_BackBtnFlg = false;
};

// The expansion screen of the farm scene: the larger sizes with the plots each adds and its
// price; only the next size can be bought, and only when affordable.
class FarmSelectExpansionController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmSelectExpansionController)
public:
    std::string prefBtnElem = "Templates/Farm/FarmExpansionEntry";

    void Init(int farm_size, const PlayerInfo& player);
    void Reset(int farm_size, const PlayerInfo& player);
    void BtnReset(int farm_size);
    void OnClick(int idx);
    void OnBack();
    void OnOK() { m_IsOK = true; }
    bool IsBack() const { return m_IsBack; }
    int GetClickIdx() const { return m_Idx; }
    bool IsOK() const { return m_IsOK; }
    // The scene sent the request: the screen's back-key entry goes.
    void RemoveBackKey();
    // The entry of size record k, if shown.
    engine::Button* Entry(int k) const;

private:
    int m_Idx = -1;
    bool m_IsBack = false;
    bool m_IsOK = false;
    std::vector<engine::Ref<engine::GameObject>> m_BtnObj;
    std::vector<engine::Ref<engine::Button>> m_Btn;
    bool m_BackBtnFarmSelectFlag = false;
    bool m_InitBackBtnFlag = false;
};
