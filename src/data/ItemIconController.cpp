#include "data/ItemIconController.h"

#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "net/TextureLoadMgr.h"

void ItemIconController::Awake() {
    InitView();
}

void ItemIconController::InitView() {
    m_View = ItemIconView{};
    m_View.animatorEnabled = false;
    m_View.iconImage.active = false;
    m_View.countText.active = false;
    m_View.selectButton.onClick = [this] { OnSelectButtonClick(); };
}

void ItemIconController::Update() {
    UpdateItemIcon();
    if (m_OnAnimationEnd && m_View.animationEnded) {
        auto done = std::move(m_OnAnimationEnd);
        m_OnAnimationEnd = nullptr;
        done();
    }
}

void ItemIconController::SetItemMast(MasterRef<ItemMasterInfo> itemMast, eObjectType type) {
    if (itemMast) m_ItemID = itemMast->itemID;
    SetSelectButtonEnabled(false);
    switch (type) {
        case eObjectType::Item:
            if (itemMast)
                LoadItemIcon(itemMast->itemIconFileName);
            else
                m_View.iconImage.active = false;
            break;
        case eObjectType::GM:
            LoadItemIcon("item_coin");
            break;
        case eObjectType::RM:
            LoadItemIcon("item_gem");
            break;
        case eObjectType::Ring:
            LoadItemIcon("item_ring");
            break;
        default:
            break;  // the picture stays as it was
    }
}

void ItemIconController::SetSPItemMast(MasterRef<SpecialItemMasterInfo> itemMast) {
    SetSelectButtonEnabled(false);
    if (!itemMast) {
        m_View.iconImage.active = false;
        return;
    }
    m_ItemID = itemMast->itemID;
    LoadItemIcon(itemMast->itemIconFileName);
}

void ItemIconController::LoadItemIcon(const std::string& itemIconFileName) {
    // A new request replaces a pending one.
    m_ItemIconLoadID = TextureLoadMgr::LoadReq_ItemIcon(itemIconFileName);
    UpdateItemIcon();
}

void ItemIconController::UpdateItemIcon() {
    if (m_ItemIconLoadID == -1) return;
    if (TextureLoadMgr::isError(m_ItemIconLoadID)) {
        m_View.iconImage.active = false;
        m_ItemIconLoadID = -1;
    } else if (TextureLoadMgr::isLoaded(m_ItemIconLoadID)) {
        SetItemIconSprite(TextureLoadMgr::GetSprite(m_ItemIconLoadID));
        m_ItemIconLoadID = -1;
    }
}

void ItemIconController::SetItemIconSprite(std::shared_ptr<engine::Sprite> sprite) {
    m_View.iconImage.active = sprite != nullptr;
    m_View.iconImage.sprite = std::move(sprite);
}

void ItemIconController::SetItemNumVisible(bool visible) {
    m_View.countText.active = visible;
}

void ItemIconController::SetItemNum(int itemNum) {
    m_View.countText.text =
        engine::Format(TextManager::GetText("QuestResultPlayerRewardNameAndNum"), std::string(), itemNum);
}

void ItemIconController::SetSelectButtonEnabled(bool enabled) {
    m_View.selectButton.interactable = enabled;
}

void ItemIconController::SetLongPressDelegate(std::function<void(int)> delegate) {
    ItemIconView::LongPress& detector = m_View.selectButton.longPress;
    if (!detector.present) {
        detector.present = true;
        detector.onLongPress = [this] {
            if (longPressDelegate) longPressDelegate(m_ItemID);
        };
    }
    detector.holdTime = LongPressHoldTime;
    detector.enabled = static_cast<bool>(delegate);
    longPressDelegate = std::move(delegate);
}

void ItemIconController::OnSelectButtonClick() {
    if (selectDelegate) selectDelegate(m_ItemID);
}

void ItemIconController::Play(const std::string& state, std::function<void()> onEnd) {
    m_View.animatorEnabled = true;
    m_View.playingState = state;
    m_OnAnimationEnd = onEnd ? std::move(onEnd) : [] {};
}

void ItemIconController::Open(std::function<void()> onOpen) {
    Play(m_View.openAnimatorStateName, std::move(onOpen));
}

void ItemIconController::Close(std::function<void()> onClose) {
    Play(m_View.closeAnimatorStateName, std::move(onClose));
}
