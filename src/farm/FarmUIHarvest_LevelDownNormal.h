/*
 * Declares the window's states, timings and the values its animation runs on. Init must come
 * first, since Update does nothing until a farm is set.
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
#include "farm/FarmUIPlant.h"
#include "farm/FarmUIPlant_NumSelect.h"

// The harvest's farm-experience window: shows what the harvest took from the soil.
class FarmUIHarvest_LevelDownNormal : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmUIHarvest_LevelDownNormal)
public:
    static constexpr float WAIT_SEC = 0.5f;
    static constexpr float ADD_EXP_SEC = 1.0f;
    static constexpr float GAUGE_INTAVAL = 0.1f;
    // Update does nothing in Warn; the message's OK moves it on to End, the only state that lets
    // the window close.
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
    // Shared with the player's record, so a change made through it changes the player's farm.
    std::shared_ptr<PlayerFarmInfo> m_PlayerFarmInfo;
    MasterRef<FarmRankMasterInfo> m_Rank;
    std::function<void(const std::string&)> m_OnClick;
    int m_SubExp = 0;
    // Time spent in the current step; it starts again from 0 when the wait is over.
    float m_Sec = 0.0f;
    eState m_State = eState::Init;
    // A running clock for the counting sound, not the length of a frame. It starts at 1, ahead of
    // m_GaugeTime, so the first animated frame plays the sound at once.
    float deltaTime = 1.0f;
    float m_GaugeTime = 0.0f;
};
