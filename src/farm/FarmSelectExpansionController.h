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
#include "farm/FarmUIHarvest.h"
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIManure.h"
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"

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
