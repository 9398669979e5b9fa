/*
 * Declares the step that shows how the feeding turned out, keeping a window and a data record for
 * each of four party places under a shared index. Init fills both arrays and starts the state
 * machine, Update advances it through State_Feed, State_Exit and State_End, and IsEnd reports the
 * last of these. WindowData, Window, Text and Sec let outside code read the run without driving
 * it.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/MonsterEnums.h"
#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frame/FSM.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine
class UISetupObject;

// The feeding result: per party monster how it liked its food, the buddy experience gained on a
// one-second gauge and whether its cost went down.
class QuestUIResult_Feed : public engine::Behaviour {
    ENGINE_COMPONENT(QuestUIResult_Feed)
public:
    static constexpr float ANIM_SEC = 1.0f;

    // One monster's values before (base) and after (next) the quest, plus the progress of its
    // gauge. prevCostDown is the highest step count drawn so far and changes during the animation.
    struct MonsterFeedWindowData {
        std::shared_ptr<PlayerMonsterInfo> monsterInfo;
        int playerMonsterID = 0;
        int baseBuddyExp = 0;
        int nextBuddyExp = 0;
        int baseCostDown = 0;
        int baseCost = 0;
        int nextCost = 0;
        eMonsterFeedPreference preference = eMonsterFeedPreference::Hate;
        int prevCostDown = 0;
        // The mark for a lowered cost: hidden when State_Feed starts and switched on when the
        // gauge passes a step.
        engine::Ref<engine::GameObject> costDownObj;
        // The gauge as last drawn, for tests.
        float bar = 0.0f;
        float barPlus = 0.0f;
        int lvUpSounds = 0;
    };

    QuestUIResult_Feed() = default;
    // A copy takes the settings only; the run's state starts afresh.
    QuestUIResult_Feed(const QuestUIResult_Feed& other)
        : engine::Behaviour(other),
          prefMonsterFeed(other.prefMonsterFeed),
          sprPreferenceIcon(other.sprPreferenceIcon) {}

    std::string prefMonsterFeed = "Templates/Quest/Result/MonsterFeedWindow";
    // Needs the icons in the order good, neutral, bad. An index beyond the end leaves the
    // template's own icon in place.
    std::vector<std::shared_ptr<engine::Sprite>> sprPreferenceIcon;

    FIELDS(prefMonsterFeed, sprPreferenceIcon)

    void Init(const PlayerInfo& player_info);
    bool IsEnd() const { return Is<&QuestUIResult_Feed::State_End>(); }
    void OnClick_OK();

    const std::array<std::shared_ptr<MonsterFeedWindowData>, 4>& WindowData() const {
        return m_MonsterFeedWindData;
    }
    UISetupObject* Window(int place) const { return m_MonsterFeedWind[static_cast<size_t>(place)].Get(); }
    std::string Text(int place, const std::string& path) const;
    float Sec() const { return m_Sec; }

protected:
    void Update() override;

private:
    using Case = FSM::Case;
    using State = void (QuestUIResult_Feed::*)(Case);
    template <State S>
    FSM::StateFunc Of() {
        return FSM::StateFunc::Of<S>(this);
    }
    template <State S>
    bool Is() const {
        return m_FSM.Curr() == FSM::StateFunc::Of<S>(const_cast<QuestUIResult_Feed*>(this));
    }

    void State_Feed(Case c);
    void State_Exit(Case c);
    void State_End(Case c);
    void UpdateGauge(float t);

    // Goes with m_MonsterFeedWindData index by index. A place without a monster has neither, and a
    // window may be missing where data exists.
    std::array<engine::Ref<UISetupObject>, 4> m_MonsterFeedWind;
    std::array<std::shared_ptr<MonsterFeedWindowData>, 4> m_MonsterFeedWindData;
    // The animator whose closing animation State_Exit waits for on behalf of all windows.
    engine::Ref<engine::Animator> m_MonsterFeedWindAnim;
    FSM m_FSM;
    float m_Sec = 0.0f;
    float m_GaugeTime = 0.0f;
    bool m_GaugeSEFlag = false;
};
