#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/FSM.h"
#include "frame/StateOwner.h"
#include "ui/UIBehaviour.h"

class HomeBottomController;
class HomeTopController;
class MonsterMenuBGController;

// Refills the player's BP for stones: the price question and the shortage question of the stone
// manager, the paid recovery request, and the real-money store under the caller's header until
// the player comes back. The quest, arena and raid boss menus make it, call Show and destroy it
// once it has reported.
class BPRecoverController : public UIBehaviour, public StateOwner<BPRecoverController> {
    ENGINE_COMPONENT_NOCOPY(BPRecoverController)
    friend class StateOwner<BPRecoverController>;

public:
    enum class eResult : int { Success = 0, Failure = 1, Canceled = 2 };

    // The bars may be none. One result per Show; the flow may be shown again afterwards.
    void Show(MonsterMenuBGController* menuBGController, HomeTopController* homeTopController,
              HomeBottomController* homeBottonController, engine::GameObject* uiRoot,
              std::function<void(eResult)> onComplete);

    MonsterMenuBGController* menuBGController() const { return m_MenuBGController.Get(); }
    void menuBGController(MonsterMenuBGController* c) { m_MenuBGController = c; }
    HomeTopController* homeTopController() const { return m_HomeTopController.Get(); }
    void homeTopController(HomeTopController* c) { m_HomeTopController = c; }
    HomeBottomController* homeBottonController() const { return m_HomeBottonController.Get(); }
    void homeBottonController(HomeBottomController* c) { m_HomeBottonController = c; }
    bool isMenuBGActivated() const { return m_IsMenuBGActivated; }
    void isMenuBGActivated(bool v) { m_IsMenuBGActivated = v; }
    engine::GameObject* uiRoot() const { return m_UIRoot.Get(); }
    void uiRoot(engine::GameObject* root) { m_UIRoot = root; }
    const std::function<void(eResult)>& onComplete() const { return m_OnComplete; }
    void onComplete(std::function<void(eResult)> f) { m_OnComplete = std::move(f); }

    // Which flow state runs now, for the callers' tests.
    bool IsInConfirmState() const { return IsState<&BPRecoverController::ConfirmState>(); }
    bool IsInRequestState() const { return IsState<&BPRecoverController::RequestState>(); }
    bool IsInStoneStoreState() const { return IsState<&BPRecoverController::StoneStoreState>(); }
    // The header's back button or the back key in the store.
    void CancelStoneStore();

protected:
    void Awake() override;
    void Update() override;

private:
    void ConfirmState(FSM::Case c);
    void RequestState(FSM::Case c);
    void StoneStoreState(FSM::Case c);
    void OnComplete(eResult result);
    void SetBarsEnabled(bool enabled);

    FSM superStateMachine;
    FSM stateMachine;
    FSM::StateFunc nextState;
    std::vector<std::function<bool()>> changeStateTask;
    engine::Ref<MonsterMenuBGController> m_MenuBGController;
    engine::Ref<HomeTopController> m_HomeTopController;
    engine::Ref<HomeBottomController> m_HomeBottonController;
    bool m_IsMenuBGActivated = false;
    engine::Ref<engine::GameObject> m_UIRoot;
    std::function<void(eResult)> m_OnComplete;
};
