/*
 * Shows the terms dialog and turns the player's choice into a result. Open, run from Start or by
 * an earlier caller, pushes the dialog on a window stack and takes the back key; the state then
 * stays Open until yes, no or the back key leads to CloseDialog. Update waits for the closing
 * animation before it sets Close, and only then does Check return the answer. The state never
 * returns to None, so one instance asks once.
 */
#include "title/TermsOfServiceController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/device/OpenURL.h"
#include "home/HomeMenuNewsController.h"
#include "home/HomeWindowComponents.h"
#include "net/NetworkMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {
constexpr const char* c_In = "monster_msgA_in";
constexpr const char* c_Out = "monster_msgA_out";
}  // namespace

void TermsOfServiceController::Start() {
    Open(nullptr);
}

void TermsOfServiceController::Open(UIPopupWindowStacker* stacker) {
    // Start's call ends here when a caller has already opened the dialog with its own stacker.
    if (m_State != eState::None) return;
    if (!stacker) {
        engine::GameObject* go = engine::Template::Instantiate(prefStacker, transform());
        stacker = go ? go->GetComponent<UIPopupWindowStacker>() : nullptr;
    }
    m_Stacker = stacker;
    engine::GameObject* dialog = stacker ? stacker->Push(prefDialog) : nullptr;
    m_Dialog = dialog;
    if (UISetupObject* setup = dialog ? dialog->GetComponent<UISetupObject>() : nullptr) {
        m_SetupWindow = setup;
        setup->SetOnClick_Button(engine::IfAlive(this, &TermsOfServiceController::OnClick));
    }
    m_Anim = dialog ? dialog->GetComponentInChildren<engine::Animator>(true) : nullptr;
    m_Result = eResult::None;
    // Set even if no dialog could be made: the back key then still gives No, and Update closes at
    // once for lack of an animator.
    m_State = eState::Open;
    BackBtnMgr::Push(engine::IfAlive(this, &TermsOfServiceController::OnTermsOfServiceClose));
    m_BackPushed = true;
}

void TermsOfServiceController::CloseDialog(eResult result) {
    // The flag pairs one Pop with the one Push, so OnDestroy doesn't pop a second time and remove
    // another screen's handler.
    if (m_BackPushed) {
        BackBtnMgr::Pop();
        m_BackPushed = false;
    }
    m_State = eState::Out;
    m_Result = result;
    if (engine::Animator* a = m_Anim.Get()) a->Play(c_Out);
}

void TermsOfServiceController::OnClick(const std::string& value) {
    // Once closing has begun, further taps can't change the result.
    if (m_State != eState::Open) return;
    if (value == "yes") {
        CloseDialog(eResult::Yes);
    } else if (value == "no") {
        CloseDialog(eResult::No);
    } else if (value == "check") {
        // The terms page in the framed page window above the dialog, which stays open.
        RegisterHomeWindowComponents();
        engine::GameObject* go = engine::Template::Instantiate(prefWebView, transform());
        // If the page window can't be made, the full address goes to engine::OpenURL instead.
        if (HomeMenuNewsController* page = go ? go->GetComponent<HomeMenuNewsController>() : nullptr)
            page->OpenTermOfService(m_Stacker.Get());
        else
            engine::OpenURL::Open(NetworkMgr::ConvertFullURL(termsPage));
    }
}

void TermsOfServiceController::OnTermsOfServiceClose() {
    if (m_State != eState::Open) return;
    CloseDialog(eResult::No);
}

void TermsOfServiceController::Update() {
    engine::Animator* a = m_Anim.Get();
    if (m_State == eState::Out) {
        // A dialog without its animation closes at once.
        if (!a || UIUtil::IsAnimationEnd(a, c_Out)) m_State = eState::Close;
    } else if (m_State == eState::In) {
        if (!a || UIUtil::IsAnimationEnd(a, c_In)) m_State = eState::Open;
    }
}

void TermsOfServiceController::OnDestroy() {
    if (m_BackPushed) {
        BackBtnMgr::Pop();
        m_BackPushed = false;
    }
    if (UIPopupWindowStacker* s = m_Stacker.Get()) s->Pop();
    if (engine::GameObject* d = m_Dialog.Get()) engine::Object::Destroy(d);
}
