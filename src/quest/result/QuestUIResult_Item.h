/*
 * Declares the reward stage as a small state machine over a list of entries. Each entry keeps its
 * own objects and opening time, while the stage keeps the shared clock and the index of the next
 * entry to open. The states are member functions wrapped by Of and compared by Is, so IsEnd and
 * the OK button need no separate state flag.
 */
#pragma once

#include <string>
#include <vector>

#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frame/FSM.h"
#include "frame/ObjectInfo.h"
#include "quest/runtime/QuestTransactionRecords.h"

// The rewards found during the quest: closed treasures that open four a second, each showing
// its reward's icon and count a second after it opens.
class QuestUIResult_Item : public engine::Behaviour {
    ENGINE_COMPONENT(QuestUIResult_Item)
public:
    // Must stay the inverse of the factor 4 in State_Open, as OnClick_OK uses it to reach the end.
    // At 0.2, ten entries would give 2.0 s * 4 = 8 and leave two to open at the normal pace.
    static constexpr float INTERVAL_SEC = 0.25f;
    static constexpr float kTextDelaySec = 1.0f;
    // The values index prefTreasureIconObj, so both must keep the same order.
    enum class TreasureIconObjType : int { Egg = 0, TreasureSilver = 1, TreasureGold = 2 };

    struct ResultRewardIconObject {
        engine::Ref<engine::GameObject> textTop;
        engine::Ref<engine::GameObject> textBottom;
        engine::Ref<engine::GameObject> treasureIconObj;
        eObjectType type = eObjectType::Item;
        // When the opening began; negative while closed.
        float openedAt = -1.0f;
        // Makes Update activate the texts once instead of on each frame after the delay.
        bool shown = false;
        std::string openSound;

        void Init(engine::GameObject* text_top, engine::GameObject* text_bottom, engine::GameObject* treasure,
                  eObjectType reward_type);
        void SetActive(bool active);
        void OpenTreasure();
    };

    QuestUIResult_Item() = default;
    // A copy takes the settings only; the run's state starts afresh.
    QuestUIResult_Item(const QuestUIResult_Item& other)
        : engine::Behaviour(other),
          prefResultRewardIcon(other.prefResultRewardIcon),
          prefTreasureIconObj(other.prefTreasureIconObj) {}

    std::string prefResultRewardIcon = "Templates/Quest/Result/RewardEntry";
    std::vector<std::string> prefTreasureIconObj = {"Templates/Quest/Result/TreasureEgg",
                                                    "Templates/Quest/Result/TreasureSilver",
                                                    "Templates/Quest/Result/TreasureGold"};

    FIELDS(prefResultRewardIcon, prefTreasureIconObj)

    void Init(const PlayerInfo& prev_player_info, const FinishQuestResponse& response);
    bool IsEnd() const { return Is<&QuestUIResult_Item::State_End>(); }
    void OnClick_OK();

    const std::vector<ResultRewardIconObject>& Entries() const { return m_ResultRewardIcon; }
    int OpenedCount() const { return m_Idx; }

protected:
    void Update() override;

private:
    using Case = FSM::Case;
    using State = void (QuestUIResult_Item::*)(Case);
    template <State S>
    FSM::StateFunc Of() {
        return FSM::StateFunc::Of<S>(this);
    }
    template <State S>
    bool Is() const {
        // The const_cast only serves to build a value for the comparison; nothing is called
        // through it.
        return m_FSM.Curr() == FSM::StateFunc::Of<S>(const_cast<QuestUIResult_Item*>(this));
    }

    void State_Open(Case c);
    void State_Exit(Case c);
    void State_End(Case c);

    // Its states are bound to this object's address, so it must not be carried over to a copy.
    FSM m_FSM;
    engine::Ref<engine::Transform> m_IconParent;
    std::vector<ResultRewardIconObject> m_ResultRewardIcon;
    // Seconds spent opening, which OnClick_OK may push forward.
    float m_Sec = 0.0f;
    // Both the number of treasures opened and the index of the next one.
    int m_Idx = 0;
};
