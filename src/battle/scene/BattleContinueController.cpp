/*
 * Runs the offer to continue a battle for stones as a small state machine: Confirm asks, Request
 * sends the continue call, and StoneStore is a detour that leads back to Confirm. Callbacks and
 * buttons only record a wanted state through ChangeState; Update carries it out, once the
 * conditions left by ExitState are met. The outcome reaches the caller through Complete, at most
 * once for each Show.
 */
#include "battle/scene/BattleContinueController.h"

#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleTransactionManager.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "data/PayServiceLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/VCMng.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/TextManager.h"
#include "ui/UIController.h"

namespace {
// Leaving the store is held up for this long, because the next state waits for the header to be
// gone.
constexpr float kHeaderCloseSec = 0.2f;
}

// Only requests the first state, so the question appears with the next Update. The callback must
// be stored before that, since Confirm can complete the offer as soon as it is entered.
void BattleContinueController::Show(engine::GameObject* menuBGRoot, engine::GameObject* uiRoot,
                                    std::function<void(eResult)> onComplete) {
    m_MenuBGRoot = menuBGRoot;
    m_UIRoot = uiRoot;
    m_OnComplete = std::move(onComplete);
    ChangeState(eState::Confirm);
}

void BattleContinueController::Complete(eResult result) {
    // The reference is cleared before the call, so a later completion does nothing.
    auto done = std::move(m_OnComplete);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly.
    // Update may call Complete again each frame while a canceled state lasts, and those calls must
    // find nothing.
    m_OnComplete = nullptr;
    if (!done) return;
    m_Completed = true;
    done(result);
}

// A later request before the change is carried out replaces the earlier one, so the callbacks
// check m_ChangeRequested before calling this.
void BattleContinueController::ChangeState(eState next) {
    m_NextState = next;
    m_ChangeRequested = true;
}

void BattleContinueController::Update() {
    // Runs before the conditions are tested, so a header that finishes closing in this frame
    // releases the pending change at once.
    UpdateHeaderClose();
    if (m_ChangeRequested) {
        // The empty list shows that the old state has not left a wait yet; once it has, later
        // frames skip the exit and only test the conditions. Requesting the current state enters
        // it again without an exit.
        if (m_State != eState::None && m_State != m_NextState && m_ChangeStateTask.empty())
            ExitState(m_State);
        bool ready = true;
        for (auto& cond : m_ChangeStateTask)
            if (!cond()) ready = false;
        if (!ready) return;
        m_ChangeStateTask.clear();
        // Cleared before EnterState, so that a change requested while entering is kept for the
        // next frame.
        m_ChangeRequested = false;
        m_State = m_NextState;
        EnterState(m_State);
    }
    switch (m_State) {
        case eState::Confirm:
            if (VCMng::IsEndUseStone() && !VCMng::IsUseStone()) Complete(eResult::Canceled);
            break;
        case eState::Request:
            // After a refusal for too few stones, declining the store ends the offer.
            if (m_ShortageAsked && VCMng::IsEndUseStone() && !VCMng::IsUseStone())
                Complete(eResult::Canceled);
            break;
        default:
            break;
    }
}

void BattleContinueController::EnterState(eState s) {
    switch (s) {
        case eState::Confirm: {
            auto service = PayServiceLogic::GetPayServiceMasterInfo(ePayServiceType::BattleContinue);
            if (!service) {
                // Without a price there is nothing to offer.
                Complete(eResult::Canceled);
                return;
            }
            // Starts each question afresh; a flag left from an earlier shortage would let Request
            // be canceled or sent to the store before its own reply arrived.
            m_ShortageAsked = false;
            VCMng::UseStoneBPRecover(
                m_UIRoot.Get(), service->productID, service->price,
                TextManager::GetText("BattleResultContinueConfirmMessageFormat"),
                engine::IfAlive(this,
                                [](BattleContinueController& c) {
                                    // Ignored outside Confirm or with a change already pending, so
                                    // a repeated answer cannot send the request twice.
                                    if (c.m_State == eState::Confirm && !c.m_ChangeRequested)
                                        c.ChangeState(eState::Request);
                                }),
                nullptr,
                engine::IfAlive(this,
                                [](BattleContinueController& c) {
                                    if (c.m_ChangeRequested) return;
                                    // This callback is handed over in Confirm but also serves the
                                    // shortage question, which is asked while the state is still
                                    // Request.
                                    if (c.m_State == eState::Confirm ||
                                        (c.m_State == eState::Request && c.m_ShortageAsked))
                                        c.ChangeState(eState::StoneStore);
                                }),
                nullptr, nullptr);
            break;
        }
        case eState::Request: {
            // Zero is sent when there is no player data.
            int questID = 0;
            if (const auto& player = PlayerDataManager::Instance()->GetPlayerInfo())
                questID = player->questID;
            // The state stays Request until the reply arrives; the reply either completes the
            // offer or raises the shortage question.
            BattleTransactionManager::Instance().ContinueBattle(
                questID, engine::IfAlive(this, [](BattleContinueController& c, const BaseResponse& response) {
                    c.OnContinueReply(static_cast<int>(response.Error));
                }));
            break;
        }
        case eState::StoneStore:
            CreateHeader();
            break;
        default:
            break;
    }
}

void BattleContinueController::OnContinueReply(int error) {
    if (error == VCMng::StoneNotEnoughCode) {
        // Too few stones after all: the service asks whether to buy some; the battle is decided
        // only by that answer.
        m_ShortageAsked = true;
        // The flag is set before this call, so an answer given from within it is already accepted
        // in Request.
        VCMng::OtherActionEnd(error, "");
        return;
    }
    // Zero is success, and any error other than the shortage handled above ends the offer as a
    // failure.
    Complete(error == 0 ? eResult::Success : eResult::Failure);
    VCMng::OtherActionEnd(error, "");
}

// Only the store has something to undo. CloseHeader may add a condition here, which makes Update
// hold the change back.
void BattleContinueController::ExitState(eState s) {
    if (s != eState::StoneStore) return;
    VCMng::StoneStoreClose();
    CloseHeader();
}

// Further presses while the header is closing are dropped, because the change to Confirm is
// already pending. Confirm then looks up the price and asks again.
void BattleContinueController::OnStoneStoreCancel() {
    if (m_State == eState::StoneStore && !m_ChangeRequested) ChangeState(eState::Confirm);
}

void BattleContinueController::CreateHeader() {
    // An existing header is kept, so there is at most one at a time.
    if (m_MenuBG) return;
    engine::GameObject* root = m_MenuBGRoot.Get();
    engine::GameObject* header = engine::GameObject::Create("MenuBG", root ? root->transform() : transform());
    auto* rt = header->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    // The pivot lies on the anchored edge, so the vertical scaling in UpdateHeaderClose folds the
    // bar toward that edge.
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 160};
    rt->anchoredPosition = {0, 0};
    header->AddComponent<engine::Image>()->color = engine::Color(0.12f, 0.16f, 0.28f, 0.95f);
    engine::GameObject* title = engine::GameObject::Create("title", header->transform());
    auto* trt = title->AddComponent<engine::RectTransform>();
    trt->anchorMin = {0, 0};
    trt->anchorMax = {1, 1};
    trt->sizeDelta = {0, 0};
    auto* text = title->AddComponent<engine::Text>();
    text->text = TextManager::GetText("CommonRM");
    text->fontSize = 48;
    text->alignment = engine::eTextAnchor::MiddleCenter;
    engine::GameObject* back = engine::GameObject::Create("btn_back", header->transform());
    auto* brt = back->AddComponent<engine::RectTransform>();
    brt->anchorMin = {0, 0.5f};
    brt->anchorMax = {0, 0.5f};
    brt->anchoredPosition = {90, 0};
    brt->sizeDelta = {140, 110};
    back->AddComponent<engine::Image>()->color = engine::Color(0.85f, 0.85f, 0.9f, 1);
    back->AddComponent<engine::Button>()->onClick.AddListener(
        engine::IfAlive(this, &BattleContinueController::OnStoneStoreCancel));
    m_MenuBG = header;
}

void BattleContinueController::CloseHeader() {
    // Without a header there is nothing to wait for, and a closing already under way must not
    // restart its timer or add a second condition.
    if (!m_MenuBG || m_HeaderCloseTime > 0.0f) return;
    engine::Ref<BattleContinueController> self(this);
    // Holds a reference that can be tested rather than a bare pointer, and counts as met if the
    // controller itself is gone.
    m_ChangeStateTask.push_back([self] { return !self || !self->m_MenuBG; });
    m_HeaderCloseTime = kHeaderCloseSec;
}

// A time of zero means no closing is running. The remaining share sets the height: with 0.05 of
// the 0.2 seconds left, the bar is at a quarter.
void BattleContinueController::UpdateHeaderClose() {
    if (m_HeaderCloseTime <= 0.0f) return;
    m_HeaderCloseTime -= engine::Time::deltaTime();
    if (m_HeaderCloseTime > 0.0f) {
        if (m_MenuBG) m_MenuBG->transform()->SetLocalScale({1, m_HeaderCloseTime / kHeaderCloseSec, 1});
        return;
    }
    m_HeaderCloseTime = 0.0f;
    if (m_MenuBG) engine::Object::Destroy(m_MenuBG.Get());
    // Dropping the reference is what meets the condition added by CloseHeader and lets the next
    // state begin.
    m_MenuBG = nullptr;
}
