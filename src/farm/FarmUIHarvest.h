/*
 * Declares the component that takes a harvest from the server's data to the end of its second
 * window. The owner calls Init once and then watches IsEnd.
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
#include "farm/FarmUIHarvest_LevelDownNormal.h"
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"

// The harvest screen: applies the server's harvest, lists the items, then the experience window.
class FarmUIHarvest : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIHarvest)
public:
    // Adds the items to the player each time it is called, so it must run once for each harvest.
    void Init(FarmMain* main, const HarvestFarmPlantData& data);
    bool IsEnd() const { return m_IsEnd; }
    void OnClick(const std::string& value);
    // Null until the first click has opened the experience window.
    FarmUIHarvest_LevelDownNormal* LevelDown() const { return m_LevelDown.Get(); }

private:
    engine::Ref<FarmMain> m_FarmMain;
    engine::Ref<FarmUIHarvest_LevelDownNormal> m_LevelDown;
    // The farm's experience before the harvest, kept because the farm itself already holds the new
    // value.
    int m_PrevFarmExp = 0;
    bool m_IsEnd = false;
    bool m_ResultShown = false;
};
