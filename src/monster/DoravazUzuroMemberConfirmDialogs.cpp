/*
 * Runs two confirmation dialogs for party members: one shows a single monster, the other compares
 * the current monster with the selected one. Awake instantiates the template and finds its parts
 * by name; the status parts go to a status controller, which fills in the monster's values and
 * switches between the status and skill pages. Open needs that binding done, fills in the texts
 * and then starts the opening animation. Close plays the closing animation and destroys the
 * dialog's object, so a closed dialog can't be opened again.
 */
#include "monster/DoravazUzuroMemberConfirmDialogs.h"

#include <string>

#include "data/MonsterDataManager.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using party_view::FindDeep;
using party_view::Part;
using party_view::SetActive;
using party_view::SetText;

namespace {
// The arrow plays these in order: open, then default once opening has ended, then close. The
// window uses its own pair below because it runs on a separate animator.
const char* const kArrowOpen = "window_in";
const char* const kArrowDefault = "window_idle";
const char* const kArrowClose = "window_out";
const char* const kOpen = "window_in";
const char* const kClose = "window_out";

// Plays the close state and destroys the dialog at its end.
void CloseAndDestroy(UIBehaviour& dialog, const engine::Ref<engine::Animator>& animator,
                     std::function<void()> onAnimationEnd) {
    engine::GameObject* go = dialog.gameObject();
    // The caller's callback runs before the destroy call, so it can still reach the dialog. The
    // object destroyed is the dialog's own, under which Awake instantiated the view.
    party_view::PlayAndCall(dialog, animator, kClose, [go, done = std::move(onAnimationEnd)] {
        if (done) done();
        engine::Object::Destroy(go);
    });
}
}  // namespace

// Collects the parts of one status view by node name, so renaming a node in the template breaks
// the link without a compile error. The swap dialog binds two such views, each searched from its
// own root so that the equal names inside them don't mix.
DoravazUzuroMemberSelectStatusView DoravazUzuroMemberSelectStatusView::Bind(engine::GameObject* root) {
    DoravazUzuroMemberSelectStatusView v;
    v.monsterPanelRoot = party_view::Node(root, "monsterPanelRoot");
    v.hpValueText = Part<engine::Text>(root, "hpValueText");
    v.apValueText = Part<engine::Text>(root, "apValueText");
    v.atkValueText = Part<engine::Text>(root, "atkValueText");
    v.defValueText = Part<engine::Text>(root, "defValueText");
    v.spdValueText = Part<engine::Text>(root, "spdValueText");
    v.wisValueText = Part<engine::Text>(root, "wisValueText");
    v.gutValueText = Part<engine::Text>(root, "gutValueText");
    v.monsterNameText = Part<engine::Text>(root, "monsterNameText");
    v.statusRoot = FindDeep(root, "statusRoot");
    v.skillRoot = FindDeep(root, "skillRoot");
    for (size_t i = 0; i < v.skillViewList.size(); ++i) {
        engine::GameObject* row = FindDeep(root, "skill" + std::to_string(i));
        // A template with fewer skill rows than the list is accepted: the missing row keeps its
        // default, unbound SkillView, and the search goes on with the next number.
        if (!row) continue;
        SkillView& s = v.skillViewList[i];
        s.nameText = Part<engine::Text>(row, "nameText");
        s.levelText = Part<engine::Text>(row, "levelText");
        s.iconImage = Part<engine::Image>(row, "iconImage");
        s.infoButton = Part<engine::Button>(row, "infoButton");
        s.popupRoot = FindDeep(row, "popupRoot");
        s.descriptionText = Part<engine::Text>(row, "descriptionText");
    }
    return v;
}

void DoravazUzuroMemberSelectStatusController::InitView(
    const DoravazUzuroMemberSelectStatusView& statusView) {
    view = statusView;
    // The view starts on the status page with skills hidden. ChangeInfoType counts on the two
    // being opposite, and the swap dialog counts on both of its views starting on the same page.
    SetActive(view.statusRoot, true);
    SetActive(view.skillRoot, false);
    panelController = party_view::MakeThumbnail(view.monsterPanelRoot.Get());
}

void DoravazUzuroMemberSelectStatusController::SetMonsterInfo(const PlayerMonsterInfo& monster) {
    if (MonsterThumbnailController* thumb = panelController.Get()) {
        thumb->Init();
        thumb->SetMonsterInfo(&monster);
        thumb->SetLevelVisible(false);
        // The thumbnail's sort text shows the monster's cost here, and its level is hidden.
        thumb->SetSortText(std::to_string(monster.cost));
    }
    const MonsterMasterInfo* master = monster.monsterMaster().get();
    SetText(view.monsterNameText, master ? master->name : std::string());
    SetText(view.hpValueText, std::to_string(monster.hp));
    SetText(view.apValueText, std::to_string(monster.ap));
    SetText(view.atkValueText, std::to_string(monster.atk));
    SetText(view.defValueText, std::to_string(monster.def));
    SetText(view.spdValueText, std::to_string(monster.spd));
    SetText(view.wisValueText, std::to_string(monster.wis));
    SetText(view.gutValueText, std::to_string(monster.gut));
    for (size_t i = 0; i < view.skillViewList.size(); ++i) {
        DoravazUzuroMemberSelectStatusView::SkillView& row = view.skillViewList[i];
        // Slots past the end of the monster's lists read as 0 instead of indexing out of range.
        // With two skills, slot 2 looks up id 0 with level 0. The two lists are checked separately
        // because their lengths may differ.
        const int id = i < monster.activeSkillIDList.size() ? monster.activeSkillIDList[i] : 0;
        const int level = i < monster.activeSkillLevelList.size() ? monster.activeSkillLevelList[i] : 0;
        MasterRef<ActiveSkillMasterInfo> skill = MonsterDataManager::Instance()->GetActiveSkillMasterInfo(id);
        if (skill) {
            SetText(row.nameText, skill->name);
            SetText(row.levelText, engine::Format("Lv.{0}", level));
            SetText(row.descriptionText, skill->description);
            if (engine::Button* b = row.infoButton.Get()) {
                // Old listeners go first because this method can run again for another monster.
                // With two of them on one button, a single tap would toggle the popup twice and
                // leave it as it was.
                b->onClick.RemoveAllListeners();
                const int index = static_cast<int>(i);
                UIUtil::SetButtonClickListener(b, [this, index] { OnSkillButtonClick(index); });
            }
        } else {
            // The empty name also marks the slot as unused: OnSkillButtonClick passes over rows
            // whose name is empty.
            SetText(row.nameText, "");
            SetText(row.levelText, "");
        }
        if (engine::Image* icon = row.iconImage.Get())
            icon->sprite = skill ? UIFactory::Instance()->GetSkillIconSprite(skill.get()) : nullptr;
        // Popups are closed for each slot, so a description left open for the previous monster
        // doesn't carry over to the new one.
        SetActive(row.popupRoot, false);
    }
}

void DoravazUzuroMemberSelectStatusController::ChangeInfoType() {
    engine::GameObject* status = view.statusRoot.Get();
    if (!status) return;
    status->SetActive(!status->activeSelf());
    // This reads the status page after its flip: if status was shown, it is now hidden and the
    // skills appear, and the other way round.
    SetActive(view.skillRoot, !status->activeSelf());
}

// Keeps at most one popup open among the used rows. With popup 0 open, a tap on skill 1 hides 0
// and shows 1; a second tap on skill 1 hides it again.
void DoravazUzuroMemberSelectStatusController::OnSkillButtonClick(int skillIndex) {
    for (size_t i = 0; i < view.skillViewList.size(); ++i) {
        DoravazUzuroMemberSelectStatusView::SkillView& row = view.skillViewList[i];
        if (!row.nameText || row.nameText->text.empty() || !row.popupRoot) continue;
        if (static_cast<int>(i) == skillIndex)
            row.popupRoot->SetActive(!row.popupRoot->activeSelf());
        else
            row.popupRoot->SetActive(false);
    }
}

// --- Select confirmation ---

void DoravazUzuroMemberSelectConfirmController::Awake() {
    RegisterMonsterPartyComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    // When the template can't be instantiated, Awake stops here with no parts bound and no
    // listeners attached.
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
    UIUtil::SetButtonClickListener(m_InfoChangeButton.Get(),
                                   engine::IfAlive(this, [](DoravazUzuroMemberSelectConfirmController& s) {
                                       s.statusController.ChangeInfoType();
                                   }));
}

void DoravazUzuroMemberSelectConfirmController::Open(const PlayerMonsterInfo& monsterInfo,
                                                     Action onAnimationEnd) {
    // The texts are filled before the animation starts, so the window doesn't open with empty or
    // old values.
    statusController.SetMonsterInfo(monsterInfo);
    party_view::PlayAndCall(*this, m_Animator, kOpen, std::move(onAnimationEnd));
}

void DoravazUzuroMemberSelectConfirmController::Close(Action onAnimationEnd) {
    CloseAndDestroy(*this, m_Animator, std::move(onAnimationEnd));
}

// --- Swap confirmation ---

void DoravazUzuroMemberSwapConfirmController::Awake() {
    RegisterMonsterPartyComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    if (!go) return;
    m_Animator = go->GetComponent<engine::Animator>();
    if (engine::GameObject* arrow = FindDeep(go, "arrow"))
        m_ArrowAnimator = arrow->GetComponent<engine::Animator>();
    m_YesButton = Part<engine::Button>(go, "yesButton");
    m_NoButton = Part<engine::Button>(go, "noButton");
    m_InfoChangeButton = Part<engine::Button>(go, "infoChangeButton");
    m_StatusDifferenceRoot = FindDeep(go, "statusDifferenceRoot");
    // The order here must match the value arrays in SetMonsterStatusDifference, since only the
    // index links them: index 2 is atk in all three. The loops run to the size of
    // m_DifferenceTexts, so that array must not grow past seven without new entries here and
    // there.
    const char* names[] = {"hpDifferenceValueText",  "apDifferenceValueText",  "atkDifferenceValueText",
                           "defDifferenceValueText", "spdDifferenceValueText", "wisDifferenceValueText",
                           "gutDifferenceValueText"};
    for (size_t i = 0; i < m_DifferenceTexts.size(); ++i)
        m_DifferenceTexts[i] = Part<engine::Text>(go, names[i]);
    if (engine::GameObject* current = FindDeep(go, "currentMonsterStatusView"))
        currentMonsterStatusController.InitView(DoravazUzuroMemberSelectStatusView::Bind(current));
    if (engine::GameObject* select = FindDeep(go, "selectMonsterStatusView"))
        selectMonsterStatusController.InitView(DoravazUzuroMemberSelectStatusView::Bind(select));
}

void DoravazUzuroMemberSwapConfirmController::Open(const PlayerMonsterInfo& currentMonsterInfo,
                                                   const PlayerMonsterInfo& selectMonsterInfo,
                                                   Action onAnimationEnd) {
    // This dialog attaches its listeners on opening, not in Awake, so it clears them first. If a
    // second Open stacked them, one tap on the info button would switch the pages twice and seem
    // to do nothing.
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
    // The caller's callback hangs on the arrow's animation, not on the window's, which gets none.
    // When the arrow has finished opening, it goes to its default state and then the callback
    // runs.
    party_view::PlayAndCall(
        *this, m_ArrowAnimator, kArrowOpen,
        engine::IfAlive(this, [done = std::move(onAnimationEnd)](DoravazUzuroMemberSwapConfirmController& s) {
            if (engine::Animator* arrow = s.m_ArrowAnimator.Get()) arrow->Play(kArrowDefault);
            if (done) done();
        }));
}

void DoravazUzuroMemberSwapConfirmController::Close(Action onAnimationEnd) {
    // The arrow's closing state is started without waiting for it; the window's animation alone
    // decides when the dialog is destroyed.
    if (engine::Animator* arrow = m_ArrowAnimator.Get()) arrow->Play(kArrowClose);
    CloseAndDestroy(*this, m_Animator, std::move(onAnimationEnd));
}

void DoravazUzuroMemberSwapConfirmController::SetMonsterStatusDifference(const PlayerMonsterInfo& current,
                                                                         const PlayerMonsterInfo& select) {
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
    // The difference is what the swap would gain. Going from 120 to 150 shows "+30" in the up
    // colour; from 150 to 120 it shows "-30" in the down colour, where to_string already supplies
    // the minus sign.
    const int difference = selectValue - currentValue;
    if (difference == 0) {
        // Equal values show nothing instead of a zero, and clearing also removes a difference left
        // from an earlier call.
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
    engine::GameObject* status = selectMonsterStatusController.view.statusRoot.Get();
    // The differences belong to the status page, so they follow the selected monster's view after
    // both views have switched. If that view has no status root, they are hidden.
    SetActive(m_StatusDifferenceRoot, status && status->activeSelf());
}
