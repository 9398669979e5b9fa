/*
 * Declares a result step that runs as a state machine with four stages, entered through Init with
 * the player record from before the quest and the finish response. Update is the per-frame hook,
 * the State_ methods are the stages, and IsEnd compares the current state with State_End, which is
 * how an owner can tell that the step is over. The three public strings are the settings; the
 * private members belong to one run and are readable from outside through the accessors.
 */
#pragma once

#include <string>

#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frame/FSM.h"
#include "quest/runtime/QuestTransactionRecords.h"

class ResultItemListController;
class UISetupObject;
struct QuestRewardMasterInfo;

// Rank experience and gold from before the quest to after it on a one-second gauge, the rank-up
// notices, then the clear reward and, after a friend's support, the supporter reward.
class QuestUIResult_Achieve : public engine::Behaviour {
    ENGINE_COMPONENT(QuestUIResult_Achieve)
public:
    static constexpr float ANIM_SEC = 1.0f;

    // Figures come in pairs, base for before the quest and next for after it. They all start at
    // zero, so a record that was never filled describes no change.
    struct PlayerUpdateData {
        int baseRankExp = 0, nextRankExp = 0;
        int baseRank = 0, nextRank = 0;
        int baseGM = 0, nextGM = 0;
        int baseFriendNum = 0, nextFriendNum = 0;
        int basePartyCost = 0, nextPartyCost = 0;
        RecordList<PlayerItemInfo> updateItemInfo;
    };

    QuestUIResult_Achieve() = default;
    // A copy takes the settings only; the run's state starts afresh.
    QuestUIResult_Achieve(const QuestUIResult_Achieve& other)
        : engine::Behaviour(other),
          objUIPlayerGauge(other.objUIPlayerGauge),
          objUIMessageText(other.objUIMessageText),
          objQuestClearItem(other.objQuestClearItem) {}

    // Children of this object, and the row template.
    std::string objUIPlayerGauge = "PlayerGauge";
    std::string objUIMessageText = "MessageText";
    std::string objQuestClearItem = "Templates/Battle/Result/ItemRow";

    // The copy constructor lists the same three strings. A setting added here but not there would
    // fall back to its default in every copy.
    FIELDS(objUIPlayerGauge, objUIMessageText, objQuestClearItem)

    void Init(const PlayerInfo& prev_player_info, const FinishQuestResponse& response);
    bool IsEnd() const { return Is<&QuestUIResult_Achieve::State_End>(); }
    void OnClick_OK();

    const PlayerUpdateData& UpdateData() const { return m_UpdateData; }
    std::string MessageText() const;
    bool IsMessageShown() const;
    engine::GameObject* GaugeUI() const;
    ResultItemListController* ClearRow() const { return m_ItemView.Get(); }
    ResultItemListController* SupporterRow() const { return m_FriendView.Get(); }
    int LvUpSounds() const { return m_LvUpSounds; }
    float Sec() const { return m_Sec; }

protected:
    void Update() override;

private:
    using Case = FSM::Case;
    using State = void (QuestUIResult_Achieve::*)(Case);
    // The state is a template argument, so two values made for the same method and object can be
    // compared; Is depends on that.
    template <State S>
    FSM::StateFunc Of() {
        return FSM::StateFunc::Of<S>(this);
    }
    // Const queries need a StateFunc built on a non-const object, hence the cast. The value is
    // only compared here and never run.
    template <State S>
    bool Is() const {
        return m_FSM.Curr() == FSM::StateFunc::Of<S>(const_cast<QuestUIResult_Achieve*>(this));
    }

    void State_Init(Case c);
    void State_PlayerRankUp(Case c);
    void State_Item(Case c);
    void State_End(Case c);
    void UpdateGauge(float t);
    ResultItemListController* MakeRow(const QuestRewardMasterInfo& reward, float y);

    engine::Ref<UISetupObject> m_UIPlayerGauge;
    engine::Ref<engine::GameObject> m_MessageText;
    PlayerUpdateData m_UpdateData;
    FSM m_FSM;
    float m_Sec = 0.0f;
    int m_PrevRank = 0;
    engine::Ref<engine::GameObject> m_RankUpObj;
    float m_GaugeTime = 0.0f;
    bool m_GaugeSEFlag = false;
    engine::Ref<ResultItemListController> m_ItemView;
    engine::Ref<ResultItemListController> m_FriendView;
    int m_QuestID = 0;
    int m_QuestFriendRewardID = 0;
    bool m_IsFriend = false;
    std::string m_FriendName;
    int m_LvUpSounds = 0;
};
