#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/UIBehaviour.h"

namespace engine {
class RectTransform;
}

// The offer to continue a lost battle for stones. The stone dialogs and the store are the stone
// service's (VCMng); this screen drives it with the price of the continue service, adds a header
// above the store, and sends the continue request.
class BattleContinueController : public UIBehaviour {
    ENGINE_COMPONENT(BattleContinueController)
public:
    enum class eResult : int { Success = 0, Failure = 1, Canceled = 2 };
    enum class eState : int { None = -1, Confirm = 0, Request = 1, StoneStore = 2 };

    BattleContinueController() = default;
    BattleContinueController(const BattleContinueController&) : UIBehaviour() {}

    FIELDS()

    // Stores the parents and the completion action and asks the first question.
    void Show(engine::GameObject* menuBGRoot, engine::GameObject* uiRoot,
              std::function<void(eResult)> onComplete);
    // The header's back button: back to the question, only from the store.
    void OnStoneStoreCancel();

    eState GetState() const { return m_State; }
    eState GetNextState() const { return m_NextState; }
    engine::GameObject* GetHeader() const { return m_MenuBG.Get(); }
    bool IsCompleted() const { return m_Completed; }

protected:
    void Update() override;

private:
    void ChangeState(eState next);
    void EnterState(eState s);
    void ExitState(eState s);
    void Complete(eResult result);
    void OnContinueReply(int error);
    void CreateHeader();
    void CloseHeader();
    // The header folds up over a short time, then goes.
    void UpdateHeaderClose();

    eState m_State = eState::None;
    eState m_NextState = eState::None;
    bool m_ChangeRequested = false;
    // Conditions the pending state change waits for (added by the state being left).
    std::vector<std::function<bool()>> m_ChangeStateTask;
    engine::Ref<engine::GameObject> m_MenuBGRoot;
    engine::Ref<engine::GameObject> m_UIRoot;
    engine::Ref<engine::GameObject> m_MenuBG;
    std::function<void(eResult)> m_OnComplete;
    bool m_Completed = false;
    // The request was refused for too few stones; the shortage question is being asked.
    bool m_ShortageAsked = false;
    float m_HeaderCloseTime = 0.0f;
};
