#include "home/BPRecoverController.h"

#include "data/PayServiceLogic.h"
#include "data/VCMng.h"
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
    superStateMachine.Init(S<&BPRecoverController::UpdateStateState>());
    stateMachine.Init(FSM::State_Default);
    nextState = FSM::StateFunc();
    changeStateTask.clear();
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
    m_IsMenuBGActivated = menuBG && menuBG->gameObject()->activeSelf();
    SetStateFunc(S<&BPRecoverController::ConfirmState>());
}

void BPRecoverController::SetStateFunc(FSM::StateFunc next) {
    nextState = next;
    stateMachine.ChangeState(FSM::State_Default);
    superStateMachine.ChangeState(S<&BPRecoverController::ChangeStateState>());
}

void BPRecoverController::UpdateStateState(FSM::Case c) {
    if (c == FSM::Case::Exec) stateMachine.Update();
}

void BPRecoverController::ChangeStateState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            // Leaves the old flow state; its Exit may add closings to wait for.
            stateMachine.Update();
            break;
        case FSM::Case::Exec:
            if (Util::IsAllTaskFinish(changeStateTask)) {
                changeStateTask.clear();
                superStateMachine.ChangeState(S<&BPRecoverController::UpdateStateState>());
            }
            break;
        case FSM::Case::Exit:
            stateMachine.ChangeState(nextState);
            break;
    }
}

void BPRecoverController::ConfirmState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        auto row = PayServiceLogic::GetPayServiceMasterInfo(ePayServiceType::BPRecover);
        if (!row) {
            // No price to ask for: the flow cannot start.
            Debug::LogWarning("BPRecoverController: no BPRecover pay service");
            OnComplete(eResult::Failure);
            return;
        }
        engine::Ref<BPRecoverController> self(this);
        VCMng::UseStoneBPRecover(
            m_UIRoot.Get(), row->productID, row->price,
            TextManager::GetText("HomeBPRecoverConfirmDialogMessageFormat"),
            [self] {
                if (BPRecoverController* s = self.Get())
                    s->SetStateFunc(s->S<&BPRecoverController::RequestState>());
            },
            nullptr,
            [self] {
                if (BPRecoverController* s = self.Get())
                    s->SetStateFunc(s->S<&BPRecoverController::StoneStoreState>());
            },
            nullptr,
            [self](bool paying) {
                BPRecoverController* s = self.Get();
                if (MonsterMenuBGController* header = s ? s->m_MenuBGController.Get() : nullptr)
                    header->SetBackButtonEnabled(!paying);
            });
    } else if (c == FSM::Case::Exec) {
        if (VCMng::IsEndUseStone() && !VCMng::IsUseStone()) OnComplete(eResult::Canceled);
    }
}

void BPRecoverController::RequestState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    engine::Ref<BPRecoverController> self(this);
    HomeTransactionManager::Instance().RecoverPlayerBP([self](const RecoverPlayerBPTransaction::Response& r) {
        if (BPRecoverController* s = self.Get())
            s->OnComplete(r.Error == eNetworkError::Success ? eResult::Success : eResult::Failure);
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
    engine::Ref<BPRecoverController> self(this);
    if (c == FSM::Case::Init) {
        SetBarsEnabled(false);
        if (header) {
            header->SetInfo(eMonsterMenuBGIconType::Party, TextManager::GetText("CommonRM"), [self] {
                if (BPRecoverController* s = self.Get()) s->CancelStoneStore();
            });
            if (!header->gameObject()->activeSelf()) {
                header->gameObject()->SetActive(true);
                header->Open(nullptr);
            }
        }
        BackBtnMgr::SetKeyEnable(true);
        BackBtnMgr::Push([self] {
            SoundManager::PlaySE("COMMON_CANCEL", false);
            if (BPRecoverController* s = self.Get()) s->CancelStoneStore();
        });
    } else if (c == FSM::Case::Exit) {
        SetBarsEnabled(true);
        VCMng::StoneStoreClose();
        BackBtnMgr::Pop();
        if (header && header->gameObject()->activeSelf() && !m_IsMenuBGActivated) {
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
    if (!IsInStoneStoreState()) return;
    SetStateFunc(S<&BPRecoverController::ConfirmState>());
}

void BPRecoverController::OnComplete(eResult result) {
    if (!m_OnComplete) return;
    auto complete = std::move(m_OnComplete);
    m_OnComplete = nullptr;
    complete(result);
}
