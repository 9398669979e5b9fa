/*
 * Compares two monsters before a swap and reports the answer through the yes and no delegates.
 * Awake builds the view and hands each half to its own status controller; Open then wires the
 * buttons, fills both halves and the differences, and starts the window and arrow animations. The
 * info button flips both halves together and shows the differences only beside the status page.
 * Open relies on what Awake has bound, so Awake must have run before it.
 */
#include "monster/DoravazUzuroMemberSwapConfirmController.h"

#include <string>

#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterPartyComponents.h"
#include "ui/UIUtil.h"

using party_view::FindDeep;
using party_view::Part;
using party_view::SetActive;

namespace {
// The arrow and the window have separate animators. Their state names happen to be equal but are
// kept apart, so one can change without the other.
const char* const kArrowOpen = "window_in";
const char* const kArrowDefault = "window_idle";
const char* const kArrowClose = "window_out";
const char* const kOpen = "window_in";
const char* const kClose = "window_out";
}  // namespace

void DoravazUzuroMemberSwapConfirmController::Awake() {
    RegisterMonsterPartyComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    // Without the view there is nothing to bind, and all part references stay empty.
    if (!go) return;
    m_Animator = go->GetComponent<engine::Animator>();
    if (engine::GameObject* arrow = FindDeep(go, "arrow"))
        m_ArrowAnimator = arrow->GetComponent<engine::Animator>();
    m_YesButton = Part<engine::Button>(go, "yesButton");
    m_NoButton = Part<engine::Button>(go, "noButton");
    m_InfoChangeButton = Part<engine::Button>(go, "infoChangeButton");
    m_StatusDifferenceRoot = FindDeep(go, "statusDifferenceRoot");
    // The order here has to match the value arrays in SetMonsterStatusDifference, because the
    // texts are paired with the values by index alone.
    const char* names[] = {"hpDifferenceValueText",  "apDifferenceValueText",  "atkDifferenceValueText",
                           "defDifferenceValueText", "spdDifferenceValueText", "wisDifferenceValueText",
                           "gutDifferenceValueText"};
    for (size_t i = 0; i < m_DifferenceTexts.size(); ++i)
        m_DifferenceTexts[i] = Part<engine::Text>(go, names[i]);
    // The lookups of Bind start at this half's own root, which keeps the equally named parts of
    // the two halves apart.
    if (engine::GameObject* current = FindDeep(go, "currentMonsterStatusView"))
        currentMonsterStatusController.InitView(DoravazUzuroMemberSelectStatusView::Bind(current));
    if (engine::GameObject* select = FindDeep(go, "selectMonsterStatusView"))
        selectMonsterStatusController.InitView(DoravazUzuroMemberSelectStatusView::Bind(select));
}

void DoravazUzuroMemberSwapConfirmController::Open(const PlayerMonsterInfo& currentMonsterInfo,
                                                   const PlayerMonsterInfo& selectMonsterInfo,
                                                   Action onAnimationEnd) {
    // Open may run more than once on the same view, so the listeners of the previous call are
    // dropped before new ones are set.
    for (engine::Button* b : {m_YesButton.Get(), m_NoButton.Get(), m_InfoChangeButton.Get()})
        if (b) b->onClick.RemoveAllListeners();
    UIUtil::SetButtonClickListener(
        m_YesButton.Get(), DelegateCall(this, &DoravazUzuroMemberSwapConfirmController::yesButtonDelegate));
    UIUtil::SetButtonClickListener(
        m_NoButton.Get(), DelegateCall(this, &DoravazUzuroMemberSwapConfirmController::noButtonDelegate));
    UIUtil::SetButtonClickListener(
        m_InfoChangeButton.Get(),
        engine::IfAlive(this, &DoravazUzuroMemberSwapConfirmController::OnInfoChange));
    currentMonsterStatusController.SetMonsterInfo(currentMonsterInfo);
    selectMonsterStatusController.SetMonsterInfo(selectMonsterInfo);
    SetMonsterStatusDifference(currentMonsterInfo, selectMonsterInfo);
    party_view::PlayAndCall(*this, m_Animator, kOpen, nullptr);
    // The caller's callback is tied to the arrow's opening animation; the window's own animation
    // above reports to nobody.
    party_view::PlayAndCall(
        *this, m_ArrowAnimator, kArrowOpen,
        engine::IfAlive(this, [done = std::move(onAnimationEnd)](DoravazUzuroMemberSwapConfirmController& s) {
            // The arrow is fetched again from the reference because it may be gone by the time the
            // animation ends. It is set to its idle state before the caller is told.
            if (engine::Animator* arrow = s.m_ArrowAnimator.Get()) arrow->Play(kArrowDefault);
            if (done) done();
        }));
}

void DoravazUzuroMemberSwapConfirmController::Close(Action onAnimationEnd) {
    // The arrow's closing is only started here. The caller's callback goes with the window's
    // animation, unlike in Open, where it goes with the arrow's.
    if (engine::Animator* arrow = m_ArrowAnimator.Get()) arrow->Play(kArrowClose);
    party_view::CloseAndDestroy(*this, m_Animator, kClose, std::move(onAnimationEnd));
}

void DoravazUzuroMemberSwapConfirmController::SetMonsterStatusDifference(const PlayerMonsterInfo& current,
                                                                         const PlayerMonsterInfo& select) {
    // Both arrays follow the order of m_DifferenceTexts and need one entry for each of its seven
    // texts. A new statistic has to be added to the names in Awake, to both arrays and to the
    // array size together.
    const int currentValues[] = {current.hp,  current.ap,  current.atk, current.def,
                                 current.spd, current.wis, current.gut};
    const int selectValues[] = {select.hp,  select.ap,  select.atk, select.def,
                                select.spd, select.wis, select.gut};
    for (size_t i = 0; i < m_DifferenceTexts.size(); ++i)
        SetMonsterStatusDifference(m_DifferenceTexts[i].Get(), currentValues[i], selectValues[i]);
}

void DoravazUzuroMemberSwapConfirmController::SetMonsterStatusDifference(engine::Text* text, int currentValue,
                                                                         int selectValue) {
    if (!text) return;
    // The result is seen from the chosen monster: 120 now and 150 chosen gives 30, a gain, while
    // 150 now and 120 chosen gives -30.
    const int difference = selectValue - currentValue;
    if (difference == 0) {
        // Equal values show nothing instead of a zero. The colour can stay, since an empty text
        // does not show it.
        text->text.clear();
        return;
    }
    // The engine's text has no outline; the outline colours stay scene values.
    text->text = difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
    text->color = difference > 0 ? statusUpTextColor : statusDownTextColor;
}

void DoravazUzuroMemberSwapConfirmController::OnInfoChange() {
    currentMonsterStatusController.ChangeInfoType();
    selectMonsterStatusController.ChangeInfoType();
    // Read after both halves have flipped, so the differences follow the page now visible. If the
    // status page is missing, they are hidden.
    engine::GameObject* status = selectMonsterStatusController.view.statusRoot.Get();
    SetActive(m_StatusDifferenceRoot, status && status->activeSelf());
}
