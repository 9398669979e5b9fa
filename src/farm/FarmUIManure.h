/*
 * Declares the component behind the manure choice, holding what its button, list and server
 * callbacks share.
 */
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
#include "farm/FarmUIManure_Normal.h"
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"

// The manure screen: normal manure or a skill manure for the farm.
class FarmUIManure : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIManure)
public:
    // Call this before Start, which takes the popup stacker from main.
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
    // First the manure that Start found on the farm, later the item picked in the list.
    int m_ItemID = -1;
    int m_ItemIDPrev = -1;
    // True only while the choice window's own back-key handler is on the stack.
    bool m_BackBtnFlg = false;
};
