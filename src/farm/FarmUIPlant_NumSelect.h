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
