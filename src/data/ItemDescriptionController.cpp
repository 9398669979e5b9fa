/*
 * Shows the description of an item or special item in a popup and takes it down again. Awake
 * prepares the popup stacker; each Open then goes through OpenForm, which pushes a form, registers
 * the back handler and finds the view, before the texts and the icon are filled in. The close
 * button and the back handler both end in OnDescriptionBack, with m_Open making sure that one
 * opening is closed once. Missing templates, forms or view parts are skipped, not treated as
 * errors.
 */
#include "data/ItemDescriptionController.h"

#include <memory>

#include "data/ItemDataManager.h"
#include "data/ItemIconController.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "frame/Util.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UISetupObject.h"

void ItemDescriptionController::Awake() {
    RegisterUIComponents();
    // Without the template no stacker is made, and OpenForm then runs without a form.
    engine::GameObject* original = engine::Template::Load(prefPopupStacker);
    if (engine::GameObject* copy = original ? Util::InstantiateChild(transform(), *original) : nullptr)
        m_PopupStacker = copy->GetComponent<UIPopupWindowStacker>();
}

// Returns whether a view was found. Both Open methods can ignore the result, because the text
// setters and MakeIcon check the view themselves.
bool ItemDescriptionController::OpenForm(engine::Transform* trans, bool isWindow, const std::string& name) {
    m_Root = trans;
    UIPopupWindowStacker* stacker = m_PopupStacker.Get();
    engine::GameObject* form =
        stacker ? stacker->Push(isWindow ? prefDescription_2 : prefDescription_1) : nullptr;
    m_Description = form ? form->GetComponent<UISetupObject>() : nullptr;
    if (UISetupObject* setup = m_Description.Get())
        setup->SetOnClick_Button(engine::IfAlive(this, &ItemDescriptionController::OnDesctiptionButtonClick));
    // Set even when no form could be made, so that OnDescriptionBack still runs and removes the
    // back handler pushed next.
    m_Open = true;
    BackBtnMgr::Push(engine::IfAlive(this, &ItemDescriptionController::OnDescriptionBack));
    // The view must be found before SetNameText, which writes through m_View.
    m_View = form ? form->GetComponentInChildren<ItemDescriptionView>(true) : nullptr;
    SetNameText(name);
    return static_cast<bool>(m_View);
}

ItemIconController* ItemDescriptionController::MakeIcon() {
    ItemDescriptionView* v = m_View.Get();
    ItemIconController* icon = UIFactory::Instance()->MakeItemIcon();
    if (!icon) return nullptr;
    // Without an itemRoot the icon is still returned, just not placed under the view.
    if (v && v->itemRoot) icon->transform()->SetParent(v->itemRoot.Get(), false);
    m_Icon = icon;
    return icon;
}

void ItemDescriptionController::Open(const ItemMasterInfo& item, engine::Transform* trans, bool isWindow) {
    OpenForm(trans, isWindow, item.name);
    // The window form shows the item's description in the place text; the other form uses that
    // text for where to get the item and adds the game level.
    if (isWindow) {
        SetPlaceText(item.description);
    } else {
        SetGameLevelText(item.gameLevelText);
        SetPlaceText(item.getPlaceText);
    }
    if (ItemIconController* icon = MakeIcon())
        icon->SetItemMast(ItemDataManager::Instance()->GetItemMasterInfo(item.itemID), eObjectType::Item);
}

void ItemDescriptionController::Open(const SpecialItemMasterInfo& item, engine::Transform* trans,
                                     bool isWindow) {
    OpenForm(trans, isWindow, item.name);
    // Outside the window form a special item shows only its name and icon.
    if (isWindow) SetPlaceText(item.description);
    // The icon receives a shared copy, so it does not depend on how long the caller's record
    // lives.
    if (ItemIconController* icon = MakeIcon())
        icon->SetSPItemMast(std::make_shared<const SpecialItemMasterInfo>(item));
}

void ItemDescriptionController::SetNameText(const std::string& text) {
    if (ItemDescriptionView* v = m_View.Get(); v && v->itemNameText) v->itemNameText->text = text;
}

void ItemDescriptionController::SetGameLevelText(const std::string& text) {
    if (ItemDescriptionView* v = m_View.Get(); v && v->gameLevelText) v->gameLevelText->text = text;
}

void ItemDescriptionController::SetPlaceText(const std::string& text) {
    if (ItemDescriptionView* v = m_View.Get(); v && v->getPlaceText) v->getPlaceText->text = text;
}

void ItemDescriptionController::OnDesctiptionButtonClick(const std::string& value) {
    // Other button values are ignored.
    if (value == "close") OnDescriptionBack();
}

void ItemDescriptionController::OnDescriptionBack() {
    // Cleared before anything is popped, so a second call, such as back after the close button,
    // does not pop another entry.
    if (!m_Open) return;
    m_Open = false;
    if (UIPopupWindowStacker* stacker = m_PopupStacker.Get()) stacker->Pop();
    OnCloseButton();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

// Removes the view object under the root given to OpenForm. This object is preferred when it is
// itself a direct child with the expected name; otherwise the first child of that name goes, and
// at most one is destroyed.
void ItemDescriptionController::OnCloseButton() {
    engine::Transform* root = m_Root.Get();
    // With no root, or one that is gone, there is nothing to search.
    if (!root) return;
    // With two descriptions open under one root, each closes its own.
    if (transform()->parent() == root && gameObject()->GetName() == ViewObjectName) {
        engine::Object::Destroy(gameObject());
        return;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child && child->gameObject()->GetName() == ViewObjectName) {
            engine::Object::Destroy(child->gameObject());
            return;
        }
    }
}
