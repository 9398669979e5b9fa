#include "data/ItemDescriptionController.h"

#include "data/ItemDataManager.h"
#include "data/ItemIconController.h"
#include "engine/core/GameObject.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"

void ItemDescriptionController::OpenForm(engine::Transform* trans, bool isWindow, const std::string& name) {
    m_Root = trans;
    m_View = ItemDescriptionView{};
    m_View.isWindow = isWindow;
    m_View.pushed = true;
    engine::Ref<ItemDescriptionController> self(this);
    BackBtnMgr::Push([self] {
        if (ItemDescriptionController* d = self.Get()) d->OnDescriptionBack();
    });
    m_View.itemNameText = name;
    engine::GameObject* icon = engine::GameObject::Create("ItemIcon", gameObject()->transform());
    m_Icon = icon->AddComponent<ItemIconController>();
}

void ItemDescriptionController::Open(const ItemMasterInfo& item, engine::Transform* trans, bool isWindow) {
    OpenForm(trans, isWindow, item.name);
    if (isWindow) {
        m_View.getPlaceText = item.description;
    } else {
        m_View.gameLevelText = item.gameLevelText;
        m_View.getPlaceText = item.getPlaceText;
    }
    m_Icon->SetItemMast(ItemDataManager::Instance()->GetItemMasterInfo(item.itemID), eObjectType::Item);
}

void ItemDescriptionController::Open(const SpecialItemMasterInfo& item, engine::Transform* trans,
                                     bool isWindow) {
    OpenForm(trans, isWindow, item.name);
    if (isWindow) m_View.getPlaceText = item.description;
    m_Icon->SetSPItemMast(std::make_shared<const SpecialItemMasterInfo>(item));
}

void ItemDescriptionController::OnDesctiptionButtonClick(const std::string& value) {
    if (value == "close") OnDescriptionBack();
}

void ItemDescriptionController::OnDescriptionBack() {
    m_View.pushed = false;
    OnCloseButton();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
}

void ItemDescriptionController::OnCloseButton() {
    if (!m_Root) return;
    for (int i = 0; i < m_Root->childCount(); ++i) {
        engine::Transform* child = m_Root->GetChild(i);
        if (child && child->gameObject()->GetName() == ViewObjectName) {
            engine::Object::Destroy(child->gameObject());
            return;
        }
    }
}
