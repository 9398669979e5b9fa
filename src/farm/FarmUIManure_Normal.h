/*
 * Declares the window component that holds the chosen amount and the state linking the server's
 * reply to the gauge that Update moves.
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
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"

// The normal manure window: one experience per piece, with a gauge and the rank's level-up.
class FarmUIManure_Normal : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIManure_Normal)
public:
    static constexpr float ADD_EXP_SEC = 1.0f;
    // Seconds between two count sounds while the gauge runs.
    static constexpr float GAUGE_INTAVAL = 0.1f;

    // func receives "close" when the player leaves; taking the window off the popup stack is up to
    // the owner.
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
    // Pieces held, lowered once the server has accepted a use.
    int m_ItemMax = 0;
    // Experience being added; it outlasts the reset of m_ItemNum until the gauge is done.
    int m_AddExp = 0;
    // The farm's experience before the use, where the gauge starts.
    int m_BaseExp = 0;
    bool m_Exec = false;
    float m_Sec = 0.0f;
    // The rank whose maximum scales the moving gauge; LvUpWindow moves it on.
    int m_FarmRank = 1;
    bool m_ServerWait = false;
    bool m_LvUp = false;
    float m_GaugeTime = 0.0f;
    // A running clock for the count sound, not the length of one frame.
    float deltaTime = 1.0f;
};
