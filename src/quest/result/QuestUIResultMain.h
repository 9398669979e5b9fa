#pragma once

#include <memory>
#include <string>

#include "data/PlayerInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frame/FSM.h"
#include "quest/runtime/QuestTransactionRecords.h"

class QuestUIResult_Achieve;
class QuestUIResult_Feed;
class QuestUIResult_FeedSelect;
class QuestUIResult_Item;
class UISetupObject;

// The result of a cleared quest: feeding and the finish request, then the clear banner with the
// common result window, the feeding result, achievements and the item rewards, in that order.
// It ends the quest snapshot when the finish answer arrives and keeps the answer for the others.
class QuestUIResultMain : public engine::Behaviour {
    ENGINE_COMPONENT(QuestUIResultMain)
public:
    QuestUIResultMain() = default;
    // A copy takes the settings only; the run's state starts afresh.
    QuestUIResultMain(const QuestUIResultMain& other)
        : engine::Behaviour(other),
          prefQuestClear(other.prefQuestClear),
          prefBGEffect(other.prefBGEffect),
          prefBGWindow(other.prefBGWindow),
          prefUIResultFeedSelect(other.prefUIResultFeedSelect),
          prefUIResultFeed(other.prefUIResultFeed),
          prefUIResultAchieve(other.prefUIResultAchieve),
          prefUIResultItem(other.prefUIResultItem) {}

    std::string prefQuestClear = "Templates/Quest/Result/QuestClear";
    std::string prefBGEffect = "Templates/Quest/Result/BGEffect";
    std::string prefBGWindow = "Templates/Quest/Result/ResultWindow";
    std::string prefUIResultFeedSelect = "Templates/Quest/Result/FeedSelect";
    std::string prefUIResultFeed = "Templates/Quest/Result/Feed";
    std::string prefUIResultAchieve = "Templates/Quest/Result/Achieve";
    std::string prefUIResultItem = "Templates/Quest/Result/Item";

    FIELDS(prefQuestClear, prefBGEffect, prefBGWindow, prefUIResultFeedSelect, prefUIResultFeed,
           prefUIResultAchieve, prefUIResultItem)

    static constexpr const char* kTemplate = "Templates/Quest/Result/QuestUIResultMain";
    // The result screen from its template under `parent`.
    static QuestUIResultMain* Create(engine::Transform* parent);

    // The record is the copy the quest scene took when it loaded: the values before the finish.
    void Init(const PlayerInfo& player_info);
    bool IsEnd() const { return Is<&QuestUIResultMain::State_End>(); }
    bool IsSupporterFriendCandidate() const {
        return m_FinishQuestResponse && m_FinishQuestResponse->isSupporterFriendCandidate;
    }
    void FinishQuest(const FinishQuestResponse& response);
    void OnClick_OK(const std::string& value);
    void Close();

    // For the owner and tests.
    QuestUIResult_FeedSelect* FeedSelect() const { return m_UIResultFeedSelect.Get(); }
    QuestUIResult_Feed* Feed() const { return m_UIResultFeed.Get(); }
    QuestUIResult_Achieve* Achieve() const { return m_UIResultAchieve.Get(); }
    QuestUIResult_Item* Item() const { return m_UIResultItem.Get(); }
    UISetupObject* ResultWindow() const { return m_UIBGWindow.Get(); }
    const std::shared_ptr<FinishQuestResponse>& Response() const { return m_FinishQuestResponse; }
    bool IsBGMLoop() const { return m_IsBGMLoop; }

protected:
    void Awake() override;
    void Update() override;

private:
    using Case = FSM::Case;
    using State = void (QuestUIResultMain::*)(Case);
    template <State S>
    FSM::StateFunc Of() {
        return FSM::StateFunc::Of<S>(this);
    }
    template <State S>
    bool Is() const {
        return m_FSM.Curr() == FSM::StateFunc::Of<S>(const_cast<QuestUIResultMain*>(this));
    }

    void State_FeedSelect(Case c);
    void State_InitUI(Case c);
    void State_Feed(Case c);
    void State_Achieve(Case c);
    void State_Item(Case c);
    void State_End(Case c);

    template <class T>
    T* MakeStage(const std::string& path);

    engine::Ref<engine::GameObject> m_UIQuestClear;
    engine::Ref<engine::GameObject> m_UIBGEffect;
    engine::Ref<UISetupObject> m_UIBGWindow;
    engine::Ref<QuestUIResult_FeedSelect> m_UIResultFeedSelect;
    engine::Ref<QuestUIResult_Feed> m_UIResultFeed;
    engine::Ref<QuestUIResult_Achieve> m_UIResultAchieve;
    engine::Ref<QuestUIResult_Item> m_UIResultItem;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    std::shared_ptr<FinishQuestResponse> m_FinishQuestResponse;
    FSM m_FSM;
    bool m_IsBGMLoop = false;
    bool m_WindowShown = false;
};
