#include "monster/SkillItemDescriptionController.h"

#include "data/ItemDataManager.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void SkillItemDescriptionController::Open(const ItemMasterInfo& itemMast, engine::Transform* root) {
    RegisterUIComponents();
    if (root) transform()->SetParent(root, false);
    ItemDataManager* items = ItemDataManager::Instance();
    m_FeedItemID = m_ManureItemID = 0;
    if (itemMast.category == eItemCategory::Manure) {
        m_ManureItemID = itemMast.itemID;
        if (auto manure = items->GetManureMasterInfo(itemMast.itemID)) m_FeedItemID = manure->skillID;
    } else if (itemMast.category == eItemCategory::Feed) {
        m_FeedItemID = itemMast.itemID;
        auto manure = master::FindFirst(items->GetManureMasterInfoList(), [&](const ManureMasterInfo& m) {
            return m.skillID == itemMast.itemID;
        });
        if (manure) m_ManureItemID = manure->itemID;
    }

    if (!m_Stacker) {
        if (engine::GameObject* s = engine::Template::Instantiate(prefStacker, transform()))
            m_Stacker = s->GetComponent<UIPopupWindowStacker>();
    }
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefWindow) : nullptr;
    if (!window) return;
    m_View = window->GetComponentInChildren<SkillItemDescriptionView>(true);
    m_Open = true;
    auto close = engine::IfAlive(this, &SkillItemDescriptionController::Close);
    BackBtnMgr::Push(close);
    SkillItemDescriptionView* v = m_View.Get();
    if (!v) return;
    auto nameOf = [items](int itemID) {
        auto mast = itemID > 0 ? items->GetItemMasterInfo(itemID) : nullptr;
        return mast ? mast->name : std::string();
    };
    if (v->itemNameText) v->itemNameText->text = itemMast.name;
    if (v->descriptionText) v->descriptionText->text = itemMast.description;
    if (v->feedNameText) v->feedNameText->text = nameOf(m_FeedItemID);
    if (v->manureNameText) v->manureNameText->text = nameOf(m_ManureItemID);
    UIUtil::SetButtonClickListener(v->closeButton.Get(), close);
}

void SkillItemDescriptionController::Close() {
    if (!m_Open) return;
    m_Open = false;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
}

void SkillItemDescriptionController::Update() {
    if (!m_Open && m_Stacker && m_Stacker->IsEmpty() && m_Stacker->transform()->childCount() == 0)
        engine::Object::Destroy(gameObject());
}
