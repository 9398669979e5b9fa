/*
 * Declares the shared menu that the editing screens derive from. The variants override the hooks
 * to answer whether the party has changed or lost its leader and to react to drops and party
 * switching. Results leave through the callbacks, which the default hooks call if they are set. An
 * override of OnPartyEditFinish or OnPartyEditCancel therefore has to call the base version or the
 * callback itself.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ConstData.h"
#include "monster/DoravazUzuroMenuView.h"
#include "monster/DoravazUzuroMessageView.h"
#include "ui/UIBehaviour.h"

class DoravazUzuroPlateController;
class MonsterThumbnailController;
struct PlayerMonsterInfo;

// The base of every party editing screen: one party on a plate, the party markers with previous
// and next, the support monster panel, and a dialog that stays while the menu is open (decide,
// leader lost, update confirmation or cancel warning). It holds no party data: the variants keep
// the working record and answer the hooks.
class DoravazUzuroMenuController : public UIBehaviour {
    ENGINE_COMPONENT(DoravazUzuroMenuController)
public:
    using Action = std::function<void()>;

    DoravazUzuroMenuController() = default;
    // Copies only the three template paths. Callbacks, delegates and bound parts are left empty,
    // since a copy builds its own view in Awake. A path added to FIELDS has to be added here as
    // well.
    DoravazUzuroMenuController(const DoravazUzuroMenuController& other)
        : UIBehaviour(other),
          prefView(other.prefView),
          prefPlate(other.prefPlate),
          prefDialog(other.prefDialog) {}

    std::string prefView = "Templates/Monster/DoravazUzuroMenuView";
    std::string prefPlate = "Templates/Monster/DoravazUzuroPlate";
    std::string prefDialog = "Templates/Monster/DoravazUzuroMessageView";
    FIELDS(prefView, prefPlate, prefDialog)

    engine::Ref<DoravazUzuroPlateController> partyPlate;
    // The four callbacks may stay empty; each is checked before it is called.
    std::function<void(int)> onMemberSelect;
    Action onSupportMonsterSelect;
    std::function<void(bool)> onPartyEditFinish;
    Action onPartyEditCancel;
    // These hold the action of the dialog content now shown and are overwritten by the Show
    // methods, so a value set from outside lasts only until the next one.
    ButtonClickDelegate dialogDecideButtonDelegate;
    ButtonClickDelegate dialogYesButtonDelegate;
    ButtonClickDelegate dialogNoButtonDelegate;
    // Read by ShowDecideDialog alone. Awake already shows that dialog, so a later change takes
    // effect the next time it is shown.
    bool m_IsText = false;
    engine::Ref<MonsterThumbnailController> monsterPanel;

    // Hooks of the variants.
    virtual engine::Transform* GetPartyPlateRoot();
    // The base never calls this one; it is there for the variants and their users.
    virtual void UpdatePartyInfo() {}
    virtual void OnPartyEditFinish(bool isUpdated);
    virtual void OnPartyEditCancel();
    virtual void OnPrevPartySelectButton() {}
    virtual void OnNextPartySelectButton() {}
    virtual void OnMemberDrop(int) {}
    // With these two defaults a decision ends directly in OnPartyEditFinish(false), and Cancel
    // leaves without a warning.
    virtual bool IsPartyInfoUpdate() { return false; }
    virtual bool IsPartyLeaderLost() { return false; }

    void Open();
    void Close(Action onCloseAnimationEnd);
    // Unlike Close, this plays no closing animation; it reports the wish to leave, and the
    // receiver has to close the menu.
    void Cancel();
    void SetPartyIndex(int partyIndex);
    void SetSupportMonsterInfoVisible(bool visible);
    void SetSupportMonsterInfo(const PlayerMonsterInfo* monsterInfo);
    void SetDialogAttentionBGVisible(bool visible);
    void SetDialogTitle(const std::string& text);
    void SetDialogMessage(const std::string& text);
    void SetDialogPlusMessage(const std::string& text);
    void SetDialogPlusMessageVisible(bool visible);
    // Only stores the flag and, despite its name, neither asks for nor changes what is on screen.
    void IsTextVisible(bool is_text) { m_IsText = is_text; }
    void ShowDecideDialog(const std::string& title, const std::string& message, ButtonClickDelegate decide);
    void ShowWarningDialog(const std::string& title, const std::string& message, ButtonClickDelegate yes,
                           ButtonClickDelegate no);
    void ShowLeaderLostDialog(const std::string& title, const std::string& message,
                              ButtonClickDelegate decide);
    void ShowConfirmDialog(const std::string& title, const std::string& message, ButtonClickDelegate yes,
                           ButtonClickDelegate no);
    void CloseDialog();
    void ShowPartyMemberDecideDialog();
    void ShowPartyLeaderLostDialog();
    void ShowPartyUpdateConfirmDialog();
    void ShowCancelWarningDialog();
    // Passes the setting on to the plate and does nothing without one.
    void IsMemberDrop(bool visible);
    void OnMemberSelect(int memberIndex);
    void OnSupportMonsterSelect(int id);
    // The delegate is read at the time of the click, which is what lets one listener serve
    // changing dialog contents.
    void OnDialogYesButtonClick() { OnButtonClick(dialogYesButtonDelegate); }
    void OnDialogNoButtonClick() { OnButtonClick(dialogNoButtonDelegate); }
    void OnDialogDecideButtonClick() { OnButtonClick(dialogDecideButtonDelegate); }
    void OnPartyMemberDecide();

    // Returns the live view and not a copy, so changes made through it affect the menu directly.
    DoravazUzuroMenuView& View() { return m_View; }

protected:
    void Awake() override;

private:
    void SetDialogButtons(bool decide, bool yesNo);
    void OpenDialog();

    DoravazUzuroMenuView m_View;
};
