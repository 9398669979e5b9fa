/*
 * Drives the recovery as a state flow whose steps are chosen by callbacks. Show stores the
 * caller's parts and enters ConfirmState, where the stone manager's answers lead on to
 * RequestState or StoneStoreState; leaving the store by cancel returns to ConfirmState, which asks
 * again. Results leave through OnComplete, which empties the stored callback, so later reports in
 * the same run do nothing. Callbacks that come back to this object are bound through IfAlive,
 * because the owner may destroy it before they arrive.
 */
#include "home/BPRecoverController.h"

#include "data/PayServiceLogic.h"
#include "data/VCMng.h"
#include "engine/core/IfAlive.h"
#include "frame/Debug.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "home/HomeTransactionManager.h"
#include "monster/MonsterMenuBGController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"

void BPRecoverController::Awake() {
    InitStateMachines(FSM::State_Default);
}

void BPRecoverController::Update() {
    superStateMachine.Update();
}

void BPRecoverController::Show(MonsterMenuBGController* menuBG, HomeTopController* top,
                               HomeBottomController* bottom, engine::GameObject* root,
                               std::function<void(eResult)> complete) {
    m_MenuBGController = menuBG;
    m_HomeTopController = top;
    m_HomeBottonController = bottom;
    m_UIRoot = root;
    m_OnComplete = std::move(complete);
    // Remembers whether the caller already had the header open. The store state opens a closed
    // header itself, and on exit it closes the header again just in that case.
    m_IsMenuBGActivated = menuBG && menuBG->gameObject()->activeSelf();
    SetStateFunc(State<&BPRecoverController::ConfirmState>());
}

void BPRecoverController::ConfirmState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        auto row = PayServiceLogic::GetPayServiceMasterInfo(ePayServiceType::BPRecover);
        if (!row) {
            // No price to ask for: the flow cannot start.
            Debug::LogWarning("BPRecoverController: no BPRecover pay service");
            // Reported from inside Show's flow, so a caller must be ready for a failure without
            // any dialog having appeared.
            OnComplete(eResult::Failure);
            return;
        }
        VCMng::UseStoneBPRecover(
            m_UIRoot.Get(), row->productID, row->price,
            TextManager::GetText("HomeBPRecoverConfirmDialogMessageFormat"),
            engine::IfAlive(this,
                            [](BPRecoverController& s) {
                                s.SetStateFunc(s.State<&BPRecoverController::RequestState>());
                            }),
            nullptr,
            engine::IfAlive(this,
                            [](BPRecoverController& s) {
                                s.SetStateFunc(s.State<&BPRecoverController::StoneStoreState>());
                            }),
            nullptr, engine::IfAlive(this, [](BPRecoverController& s, bool paying) {
                // The header's back button is blocked while a payment runs and released when the
                // flag turns false.
                if (MonsterMenuBGController* header = s.m_MenuBGController.Get())
                    header->SetBackButtonEnabled(!paying);
            }));
    } else if (c == FSM::Case::Exec) {
        // The dialogs have ended and no stone use is under way, so the player declined. Exec can
        // meet this condition again on later updates; OnComplete then finds no callback and
        // returns.
        if (VCMng::IsEndUseStone() && !VCMng::IsUseStone()) OnComplete(eResult::Canceled);
    }
}

void BPRecoverController::RequestState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // The reply handler captures this guarded callable and not the controller itself. The receiver
    // of the result may destroy the controller, yet the stone manager must still be told the code
    // afterwards.
    auto complete = engine::IfAlive(this, &BPRecoverController::OnComplete);
    HomeTransactionManager::Instance().RecoverPlayerBP(
        [complete](const RecoverPlayerBPTransaction::Response& r) {
            complete(r.Error == eNetworkError::Success ? eResult::Success : eResult::Failure);
            // The stone manager ends its own dialogs by the code: spent, too few stones, or its error.
            VCMng::OtherActionEnd(static_cast<int>(r.Error), "");
        });
}

void BPRecoverController::SetBarsEnabled(bool enabled) {
    if (HomeTopController* top = m_HomeTopController.Get()) {
        top->SetMenuButtonEnabled(enabled);
        top->SetItemButtonEnabled(enabled);
        top->SetPurchaseButtonEnabled(enabled);
    }
    if (HomeBottomController* bottom = m_HomeBottonController.Get()) bottom->AllButtonEnabled(enabled);
}

void BPRecoverController::StoneStoreState(FSM::Case c) {
    MonsterMenuBGController* header = m_MenuBGController.Get();
    if (c == FSM::Case::Init) {
        // One guarded callable serves both ways out, the header's button and the back key; the
        // key's handler adds the cancel sound itself.
        auto cancel = engine::IfAlive(this, &BPRecoverController::CancelStoneStore);
        SetBarsEnabled(false);
        if (header) {
            header->SetInfo(eMonsterMenuBGIconType::Party, TextManager::GetText("CommonRM"), cancel);
            // A header that is already showing just gets the new title and back action; opening is
            // for an inactive one.
            if (!header->gameObject()->activeSelf()) {
                header->gameObject()->SetActive(true);
                header->Open(nullptr);
            }
        }
        BackBtnMgr::SetKeyEnable(true);
        BackBtnMgr::Push([cancel] {
            SoundManager::PlaySE("COMMON_CANCEL", false);
            cancel();
        });
    } else if (c == FSM::Case::Exit) {
        SetBarsEnabled(true);
        VCMng::StoneStoreClose();
        // Takes off the handler pushed in Init, so each visit to the store leaves the back key
        // stack as it found it.
        BackBtnMgr::Pop();
        if (header && header->gameObject()->activeSelf() && !m_IsMenuBGActivated) {
            // Closing may finish after the header has been destroyed, so the poll and the callback
            // both look it up through a reference. The poll answers true once the header is gone
            // or inactive, and the callback makes it inactive.
            engine::Ref<MonsterMenuBGController> ref(header);
            changeStateTask.push_back([ref] {
                MonsterMenuBGController* h = ref.Get();
                return !h || !h->gameObject()->activeSelf();
            });
            header->Close([ref] {
                if (MonsterMenuBGController* h = ref.Get()) h->gameObject()->SetActive(false);
            });
        }
    }
}

void BPRecoverController::CancelStoneStore() {
    // A second press, or one arriving after the state has changed, must not restart the price
    // question.
    if (!IsInStoneStoreState()) return;
    SetStateFunc(State<&BPRecoverController::ConfirmState>());
}

void BPRecoverController::OnComplete(eResult result) {
    if (!m_OnComplete) return;
    // The callback is moved out and the member cleared before the call, so the receiver may call
    // Show again with a new callback or destroy this object. Nothing here touches a member after
    // the call.
    auto complete = std::move(m_OnComplete);
    m_OnComplete = nullptr;
    complete(result);
}
