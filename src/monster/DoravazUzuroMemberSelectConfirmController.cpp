/*
 * Builds the select dialog from its template and ties its buttons to the delegates and the page
 * switch. Awake does all the lookups once; Open then fills the page and plays the opening
 * animation, while Close plays the closing one and hands the object over for destruction.
 */
#include "monster/DoravazUzuroMemberSelectConfirmController.h"

#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterPartyComponents.h"
#include "ui/UIUtil.h"

using party_view::FindDeep;
using party_view::Part;

namespace {
const char* const kOpen = "window_in";
const char* const kClose = "window_out";
}  // namespace

void DoravazUzuroMemberSelectConfirmController::Awake() {
    RegisterMonsterPartyComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    // Without the template no part is looked up and no button is wired, so the references keep
    // their empty defaults.
    if (!go) return;
    m_Animator = go->GetComponent<engine::Animator>();
    m_YesButton = Part<engine::Button>(go, "yesButton");
    m_NoButton = Part<engine::Button>(go, "noButton");
    m_InfoChangeButton = Part<engine::Button>(go, "infoChangeButton");
    if (engine::GameObject* status = FindDeep(go, "statusView"))
        statusController.InitView(DoravazUzuroMemberSelectStatusView::Bind(status));
    UIUtil::SetButtonClickListener(
        m_YesButton.Get(), DelegateCall(this, &DoravazUzuroMemberSelectConfirmController::yesButtonDelegate));
    UIUtil::SetButtonClickListener(
        m_NoButton.Get(), DelegateCall(this, &DoravazUzuroMemberSelectConfirmController::noButtonDelegate));
    // The page switch is handled inside the dialog, so unlike yes and no it needs no delegate from
    // the opener.
    UIUtil::SetButtonClickListener(m_InfoChangeButton.Get(),
                                   engine::IfAlive(this, [](DoravazUzuroMemberSelectConfirmController& s) {
                                       s.statusController.ChangeInfoType();
                                   }));
}

void DoravazUzuroMemberSelectConfirmController::Open(const PlayerMonsterInfo& monsterInfo,
                                                     Action onAnimationEnd) {
    // Filled before the animation starts, so the dialog never slides in with the template's
    // placeholder values.
    statusController.SetMonsterInfo(monsterInfo);
    party_view::PlayAndCall(*this, m_Animator, kOpen, std::move(onAnimationEnd));
}

void DoravazUzuroMemberSelectConfirmController::Close(Action onAnimationEnd) {
    party_view::CloseAndDestroy(*this, m_Animator, kClose, std::move(onAnimationEnd));
}
