/*
 * Runs the party editing menu around a single dialog whose content and button actions are
 * exchanged as the editing goes on. Awake builds view, plate and dialog and shows the decide
 * dialog. Deciding checks for a lost leader first, then for changes, and ends in OnPartyEditFinish
 * either directly or after a confirmation. Cancelling ends in OnPartyEditCancel, with a warning in
 * between if there are changes. Refusing the confirmation or the warning leads back to the decide
 * dialog.
 */
#include "monster/DoravazUzuroMenuController.h"

#include "engine/assets/Template.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroPlateController.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIUtil.h"

using party_view::SetActive;
using party_view::SetText;

namespace {
const std::string& T(const char* key) {
    return TextManager::GetText(key);
}
}  // namespace

void DoravazUzuroMenuController::Awake() {
    RegisterMonsterPartyComponents();
    // The whole view is replaced here, including its dialog part, so this has to come before the
    // dialog is bound further down.
    if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
        m_View = DoravazUzuroMenuView::Bind(go);
    if (MonsterThumbnailController* thumb = party_view::MakeThumbnail(m_View.supportMonsterPanelRoot.Get())) {
        thumb->selectDelegate = engine::IfAlive(this, &DoravazUzuroMenuController::OnSupportMonsterSelect);
        monsterPanel = thumb;
    }
    // The parent comes from a virtual hook that may depend on m_View, which is why the plate is
    // made after the view is bound.
    if (engine::GameObject* plate = engine::Template::Instantiate(prefPlate, GetPartyPlateRoot())) {
        partyPlate = plate->GetComponent<DoravazUzuroPlateController>();
        if (DoravazUzuroPlateController* p = partyPlate.Get()) {
            // The plate's events enter the menu here; selections go on to onMemberSelect and drops
            // to the OnMemberDrop hook.
            p->memberSelectDelegate = engine::IfAlive(this, &DoravazUzuroMenuController::OnMemberSelect);
            p->memberDropDelegate = engine::IfAlive(
                this, [](DoravazUzuroMenuController& s, int index) { s.OnMemberDrop(index); });
        }
    }
    UIUtil::SetButtonClickListener(
        m_View.prevPartyButton.Get(),
        engine::IfAlive(this, [](DoravazUzuroMenuController& s) { s.OnPrevPartySelectButton(); }));
    UIUtil::SetButtonClickListener(
        m_View.nextPartyButton.Get(),
        engine::IfAlive(this, [](DoravazUzuroMenuController& s) { s.OnNextPartySelectButton(); }));
    if (engine::GameObject* dialog = engine::Template::Instantiate(prefDialog, m_View.dialogRoot.Get())) {
        m_View.dialog = DoravazUzuroMessageView::Bind(dialog);
        DoravazUzuroMessageView& d = m_View.dialog;
        // The dialog buttons are wired once. What a click does depends on the delegate stored at
        // that moment, so the Show methods only swap delegates and never touch the listeners.
        UIUtil::SetButtonClickListener(
            d.yesButton.Get(), engine::IfAlive(this, &DoravazUzuroMenuController::OnDialogYesButtonClick));
        UIUtil::SetButtonClickListener(
            d.noButton.Get(), engine::IfAlive(this, &DoravazUzuroMenuController::OnDialogNoButtonClick));
        UIUtil::SetButtonClickListener(
            d.decideButton.Get(),
            engine::IfAlive(this, &DoravazUzuroMenuController::OnDialogDecideButtonClick));
        SetText(d.yesButtonText, T(AllText::CommonYes));
        SetText(d.noButtonText, T(AllText::CommonNo));
        SetText(d.decideButtonText, T(AllText::CommonDecide));
    }
    // Comes last because it uses both the plate and the dialog made above.
    ShowPartyMemberDecideDialog();
}

engine::Transform* DoravazUzuroMenuController::GetPartyPlateRoot() {
    return m_View.partyPlateARoot.Get();
}

void DoravazUzuroMenuController::OnPartyEditFinish(bool isUpdated) {
    if (onPartyEditFinish) onPartyEditFinish(isUpdated);
}

void DoravazUzuroMenuController::OnPartyEditCancel() {
    if (onPartyEditCancel) onPartyEditCancel();
}

void DoravazUzuroMenuController::Open() {
    if (DoravazUzuroPlateController* p = partyPlate.Get()) p->Open();
    party_view::PlayAndCall(*this, m_View.animator, m_View.openAnimatorStateName, nullptr);
}

// Plate, dialog and menu all start closing at once, but the callback is tied to the menu's own
// animation only.
void DoravazUzuroMenuController::Close(Action onCloseAnimationEnd) {
    if (DoravazUzuroPlateController* p = partyPlate.Get()) p->Close();
    CloseDialog();
    party_view::PlayAndCall(*this, m_View.animator, m_View.closeAnimatorStateName,
                            std::move(onCloseAnimationEnd));
}

// Leaves at once when nothing has changed. Otherwise it only puts up the warning and keeps the
// back button entry, which the warning's yes button pops later; either way the entry is popped
// once.
void DoravazUzuroMenuController::Cancel() {
    if (IsPartyInfoUpdate()) {
        ShowCancelWarningDialog();
        return;
    }
    OnPartyEditCancel();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// Switches exactly the matching marker on and the others off. With index 1 only the second marker
// shows; an index outside the list, such as -1, leaves them all off.
void DoravazUzuroMenuController::SetPartyIndex(int partyIndex) {
    for (size_t i = 0; i < m_View.selectPartyMarkerList.size(); ++i)
        SetActive(m_View.selectPartyMarkerList[i], static_cast<int>(i) == partyIndex);
}

void DoravazUzuroMenuController::SetSupportMonsterInfoVisible(bool visible) {
    SetActive(m_View.supportMonsterRoot, visible);
}

void DoravazUzuroMenuController::SetSupportMonsterInfo(const PlayerMonsterInfo* monsterInfo) {
    MonsterThumbnailController* thumb = monsterPanel.Get();
    if (!thumb) return;
    thumb->SetMonsterInfo(monsterInfo);
    // Null is a valid argument and means that no support monster is chosen. The guide text is set
    // after the thumbnail has taken the null.
    if (!monsterInfo) thumb->SetGuideText(T(AllText::HomeDoravazUzuroPanelGuideSelectMember));
}

void DoravazUzuroMenuController::SetDialogAttentionBGVisible(bool visible) {
    SetActive(m_View.dialog.attentionBGImage, visible);
}
void DoravazUzuroMenuController::SetDialogTitle(const std::string& text) {
    SetText(m_View.dialog.titleText, text);
}
void DoravazUzuroMenuController::SetDialogMessage(const std::string& text) {
    SetText(m_View.dialog.messageText, text);
}
void DoravazUzuroMenuController::SetDialogPlusMessage(const std::string& text) {
    SetText(m_View.dialog.plusMessageText, text);
}
// Showing the line and setting its text are separate, so a text can be prepared while the line is
// hidden.
void DoravazUzuroMenuController::SetDialogPlusMessageVisible(bool visible) {
    SetActive(m_View.dialog.plusMessageText, visible);
}

// Yes and no share one flag because they are offered only as a pair.
void DoravazUzuroMenuController::SetDialogButtons(bool decide, bool yesNo) {
    SetActive(m_View.dialog.decideButtonRoot, decide);
    SetActive(m_View.dialog.yesButtonRoot, yesNo);
    SetActive(m_View.dialog.noButtonRoot, yesNo);
}

void DoravazUzuroMenuController::OpenDialog() {
    party_view::PlayAndCall(*this, m_View.dialog.animator, m_View.dialog.openAnimatorStateName, nullptr);
}

// Sets the delegate before the dialog opens, so a click finds the action that belongs to the text
// on display. The yes and no delegates keep their old values, but their buttons are hidden.
void DoravazUzuroMenuController::ShowDecideDialog(const std::string& title, const std::string& message,
                                                  ButtonClickDelegate decide) {
    SetDialogTitle(title);
    SetDialogMessage(message);
    SetDialogAttentionBGVisible(false);
    // Without the extra line flag the line keeps what the previous content left.
    if (m_IsText) SetDialogPlusMessageVisible(true);
    dialogDecideButtonDelegate = std::move(decide);
    SetDialogButtons(true, false);
    OpenDialog();
}

// Differs from ShowConfirmDialog in showing the attention background and in leaving the member
// drop setting to its caller.
void DoravazUzuroMenuController::ShowWarningDialog(const std::string& title, const std::string& message,
                                                   ButtonClickDelegate yes, ButtonClickDelegate no) {
    SetDialogTitle(title);
    SetDialogMessage(message);
    SetDialogAttentionBGVisible(true);
    SetDialogPlusMessageVisible(false);
    dialogYesButtonDelegate = std::move(yes);
    dialogNoButtonDelegate = std::move(no);
    SetDialogButtons(false, true);
    OpenDialog();
}

void DoravazUzuroMenuController::ShowLeaderLostDialog(const std::string& title, const std::string& message,
                                                      ButtonClickDelegate decide) {
    SetDialogTitle(title);
    SetDialogMessage(message);
    SetDialogAttentionBGVisible(true);
    SetDialogPlusMessageVisible(false);
    dialogDecideButtonDelegate = std::move(decide);
    // The dialog is open already; yes and no stay as they are.
    SetActive(m_View.dialog.decideButtonRoot, true);
}

// Turns member drop off while the question is open; going back through ShowPartyMemberDecideDialog
// turns it on again.
void DoravazUzuroMenuController::ShowConfirmDialog(const std::string& title, const std::string& message,
                                                   ButtonClickDelegate yes, ButtonClickDelegate no) {
    IsMemberDrop(false);
    SetDialogTitle(title);
    SetDialogMessage(message);
    SetDialogAttentionBGVisible(false);
    SetDialogPlusMessageVisible(false);
    dialogYesButtonDelegate = std::move(yes);
    dialogNoButtonDelegate = std::move(no);
    SetDialogButtons(false, true);
    OpenDialog();
}

void DoravazUzuroMenuController::CloseDialog() {
    party_view::PlayAndCall(*this, m_View.dialog.animator, m_View.dialog.closeAnimatorStateName, nullptr);
}

// This is the resting state of the menu: shown from Awake and returned to whenever a confirmation
// or warning is answered with no.
void DoravazUzuroMenuController::ShowPartyMemberDecideDialog() {
    IsMemberDrop(true);
    ShowDecideDialog(T(AllText::HomeDoravazUzuroTitle), T(AllText::HomeDoravazUzuroDecideDialog),
                     engine::IfAlive(this, &DoravazUzuroMenuController::OnPartyMemberDecide));
}

// The decide button again leads to OnPartyMemberDecide, so each press repeats the leader check and
// the party cannot be finished until it passes.
void DoravazUzuroMenuController::ShowPartyLeaderLostDialog() {
    ShowLeaderLostDialog(T(AllText::HomeDoravazUzuroWarningDialogTitle),
                         T(AllText::HomeDoravazUzuroNoLeaderErrorDialog),
                         engine::IfAlive(this, &DoravazUzuroMenuController::OnPartyMemberDecide));
}

// Yes finishes the edit with true, meaning that the party was changed; no returns to editing.
void DoravazUzuroMenuController::ShowPartyUpdateConfirmDialog() {
    ShowConfirmDialog(T(AllText::HomeDoravazUzuroUpdateConfirmDialogTitle),
                      T(AllText::HomeDoravazUzuroUpdateConfirmDialog),
                      engine::IfAlive(this, [](DoravazUzuroMenuController& s) { s.OnPartyEditFinish(true); }),
                      engine::IfAlive(this, &DoravazUzuroMenuController::ShowPartyMemberDecideDialog));
}

// Yes does the same as Cancel without changes, apart from the sound: first the hook, then the back
// button entry. No returns to editing and leaves the entry in place.
void DoravazUzuroMenuController::ShowCancelWarningDialog() {
    IsMemberDrop(true);
    ShowWarningDialog(T(AllText::HomeDoravazUzuroWarningDialogTitle),
                      T(AllText::HomeDoravazUzuroCancelConfirmDialog),
                      engine::IfAlive(this,
                                      [](DoravazUzuroMenuController& s) {
                                          s.OnPartyEditCancel();
                                          BackBtnMgr::Pop();
                                      }),
                      engine::IfAlive(this, &DoravazUzuroMenuController::ShowPartyMemberDecideDialog));
}

void DoravazUzuroMenuController::IsMemberDrop(bool visible) {
    if (DoravazUzuroPlateController* p = partyPlate.Get()) p->IsMemberDrop(visible);
}

void DoravazUzuroMenuController::OnMemberSelect(int memberIndex) {
    if (onMemberSelect) onMemberSelect(memberIndex);
}

// There is just one support monster panel, so the id is dropped and the callback takes no
// argument.
void DoravazUzuroMenuController::OnSupportMonsterSelect(int) {
    if (onSupportMonsterSelect) onSupportMonsterSelect();
}

void DoravazUzuroMenuController::OnPartyMemberDecide() {
    // The leader check comes before the change check, so even an unchanged party without a leader
    // is stopped here.
    if (IsPartyLeaderLost()) {
        ShowPartyLeaderLostDialog();
        return;
    }
    if (IsPartyInfoUpdate())
        ShowPartyUpdateConfirmDialog();
    else
        OnPartyEditFinish(false);
}
