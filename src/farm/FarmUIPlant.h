/*
 * Declares the component that carries the player's farm through the feed list, the checks and the
 * count window.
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
#include "farm/FarmUIPlant_NumSelect.h"

// The planting screen: the feed list, the rank and soil checks, then the count window.
class FarmUIPlant : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIPlant)
public:
    // Call this before Start, which needs main for the popup stacker.
    void Init(FarmMain* main, std::shared_ptr<PlayerInfo> player);
    // A negative ID closes the screen.
    void OnClickItemList(int item_id);
    // Takes "ok" after the planting request or "close" on leaving; other values do nothing.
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
