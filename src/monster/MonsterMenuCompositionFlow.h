#pragma once

#include <memory>
#include <vector>

#include "data/MonsterEnums.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/core/Object.h"
#include "frame/FSM.h"
#include "monster/MonsterMenuFlow.h"
#include "net/eNetworkError.h"

class MonsterCompositionController;
class MonsterCompositionPlayerController;
class MonsterMessageDialogGController;

// The composition menu of the monster menu: the base select, the composition screen with its feed
// slots and decide dialog, the feed select (one slot or all five at once), the candidates'
// descriptions, the request and the composition player.
class MonsterMenuCompositionFlow : public MonsterMenuFlow<MonsterMenuCompositionFlow> {
    friend class MonsterMenuController;

public:
    using MonsterMenuFlow::MonsterMenuFlow;

    void OnCompositionBaseMonsterSelectBackRequest();
    void OnCompositionBaseMonsterSelect(int playerMonsterID);
    void OnLongCompositionBaseMonsterSelect(int playerMonsterID);
    void OnCompositionBaseDescriptionBackRequest();
    void OnCompositionMainBackRequest();
    void OnCompositionMainBaseMonsterSelect();
    void OnCompositionMainFeedMonsterSelect(int index);
    void OnCompositionMainFeedMonsterDrop(int index);
    void OnCompositionMainAllFeedMonsterSelect();
    void OnCompositionMainDecide();
    void OnCompositionFeedSelectBackRequest();
    void OnCompositionFeedSelect(int playerMonsterID);
    void OnLongCompositionFeedSelect(int playerMonsterID);
    void OnCompositionFeedDescriptionBackRequest();
    void OnCompositionAllFeedSelectBackRequest();
    void OnAllFeedSelect(int playerMonsterID);
    void OnAllFeedCancel();
    void OnAllFeedDecide();
    void OnFinish();
    void OnChange();
    void OnSame();

    void CompositionBaseMonsterSelectState(FSM::Case c);
    void CompositionBaseDescriptionState(FSM::Case c);
    void CompositionMainState(FSM::Case c);
    void CompositionFeedSelectState(FSM::Case c);
    void CompositionFeedDescriptionState(FSM::Case c);
    void CompositionAllFeedSelectState(FSM::Case c);
    void CompositionPlayerState(FSM::Case c);
    // Sub states.
    void CompositionMainRequestState(FSM::Case c);

    // What the screens show, for tests and benches.
    MonsterCompositionController* Composition() const { return compositionController.Get(); }
    MonsterCompositionPlayerController* CompositionPlayer() const { return compositionPlayController.Get(); }
    MonsterMessageDialogGController* MessageDialogG() const { return messageDialogG.Get(); }

private:
    void MarkCompositionBasePanels();
    void MarkCompositionFeedPanels(bool allFeed);
    void RefreshAllFeedSelect();
    void CloseAllFeedDialog();
    void OpenComposition();
    void CloseComposition();
    void SetCompositionFeedView(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& feeds);
    void CloseCompositionWarningWindow();
    void OnComposeMonsterResponse(eNetworkError error, eMonsterCompositionResultType resultType);
    void OpenCompositionPlayer();
    void DestroyCompositionPlayer();
    void LeaveCompositionPlayer(FSM::StateFunc next, bool keepMainHandler);

    engine::Ref<MonsterCompositionController> compositionController;
    engine::Ref<MonsterCompositionPlayerController> compositionPlayController;
    engine::Ref<MonsterMessageDialogGController> messageDialogG;

    std::vector<std::shared_ptr<PlayerMonsterInfo>> feedMonsterInfoList;
    // What the feed window shows, slot by slot (an empty record for an empty slot); the window
    // keeps a pointer to it.
    std::vector<PlayerMonsterInfo> m_FeedViewList;
    // The base's values from before the composition, for the player.
    int m_Lv = 0, m_MaxLv = 0, m_Hp = 0, m_Ap = 0, m_Atk = 0, m_Def = 0, m_Spd = 0, m_Wis = 0, m_Gut = 0,
        m_Exp = 0, m_NowExp = 0, m_LimitCount = 0, m_Cost = 0;
    eMonsterCompositionResultType compositionResultType = eMonsterCompositionResultType::Success;
    bool m_CompositionWarningWindowFlag = false;
    bool m_CompositionFeedClickFlag = false;
    int m_FeedTargetID = -1;
    bool m_BackBtnCompositionFlag = false;
    bool m_BackBtnCompositionMainFlag = false;
    bool m_BackBtnCompositionFeedFlag = false;
};
