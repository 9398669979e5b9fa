/*
 * Shows an item's or currency's picture in a view copied from a template when the controller
 * awakes. Setting a master record requests the picture by file name and keeps the request's id;
 * Update polls that id until the load ends, then puts the sprite in the view and forgets the id.
 * Taps and holds report the id of the last record set. Before Awake, or without a template, there
 * is no view and the setters leave the display alone, so owners should fill the icon after it has
 * awoken.
 */
#include "data/ItemIconController.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "net/TextureLoadMgr.h"
#include "ui/LongPressHandler.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void ItemIconController::Awake() {
    InitView();
}

void ItemIconController::InitView() {
    RegisterUIComponents();
    engine::GameObject* original = engine::Template::Load(prefItemIcon);
    engine::GameObject* copy = original ? Util::InstantiateChild(transform(), *original) : nullptr;
    m_View = copy ? copy->GetComponent<ItemIconView>() : nullptr;
    ItemIconView* v = m_View.Get();
    if (!v) return;
    // Still until Open or Close plays it, so an icon that is never opened shows as laid out.
    if (v->animator) v->animator->SetEnabled(false);
    // Picture and count start hidden: the picture appears once a sprite arrives, the count only
    // when the owner calls SetItemNumVisible.
    SetIconVisible(false);
    SetItemNumVisible(false);
    UIUtil::SetButtonClickListener(v->selectButton.Get(),
                                   engine::IfAlive(this, &ItemIconController::OnSelectButtonClick));
}

void ItemIconController::Update() {
    UpdateItemIcon();
}

void ItemIconController::SetIconVisible(bool visible) {
    ItemIconView* v = m_View.Get();
    if (v && v->iconImage) v->iconImage->gameObject()->SetActive(visible);
}

void ItemIconController::SetItemMast(MasterRef<ItemMasterInfo> itemMast, eObjectType type) {
    if (itemMast) m_ItemID = itemMast->itemID;
    // Switched off on each new record, so an owner that wants taps must enable the button after
    // this call, not before it.
    SetSelectButtonEnabled(false);
    switch (type) {
        case eObjectType::Item:
            // Only type Item needs the record; the currencies use fixed file names and may come
            // with none.
            if (itemMast)
                LoadItemIcon(itemMast->itemIconFileName);
            else
                SetIconVisible(false);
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
        SetIconVisible(false);
        return;
    }
    m_ItemID = itemMast->itemID;
    LoadItemIcon(itemMast->itemIconFileName);
}

void ItemIconController::LoadItemIcon(const std::string& itemIconFileName) {
    // A new request replaces a pending one.
    m_ItemIconLoadID = TextureLoadMgr::LoadReq_ItemIcon(itemIconFileName);
    // Asked at once, so a picture that is already loaded shows now instead of at the next Update.
    UpdateItemIcon();
}

void ItemIconController::UpdateItemIcon() {
    // -1 means no request is pending. Both outcomes below set it back, so one load is applied
    // once; a load still running matches neither branch and is asked about again next frame.
    if (m_ItemIconLoadID == -1) return;
    if (TextureLoadMgr::isError(m_ItemIconLoadID)) {
        SetIconVisible(false);
        m_ItemIconLoadID = -1;
    } else if (TextureLoadMgr::isLoaded(m_ItemIconLoadID)) {
        SetItemIconSprite(TextureLoadMgr::GetSprite(m_ItemIconLoadID));
        m_ItemIconLoadID = -1;
    }
}

void ItemIconController::SetItemIconSprite(std::shared_ptr<engine::Sprite> sprite) {
    ItemIconView* v = m_View.Get();
    if (!v || !v->iconImage) return;
    // Read before the move below, which leaves the parameter empty and would make every sprite
    // look missing.
    const bool visible = sprite != nullptr;
    v->iconImage->sprite = std::move(sprite);
    SetIconVisible(visible);
}

void ItemIconController::SetItemNumVisible(bool visible) {
    ItemIconView* v = m_View.Get();
    if (v && v->countText) v->countText->gameObject()->SetActive(visible);
}

// Writes the text only; the count stays hidden until SetItemNumVisible(true).
void ItemIconController::SetItemNum(int itemNum) {
    ItemIconView* v = m_View.Get();
    if (!v || !v->countText) return;
    v->countText->text = engine::Format(TextManager::GetText(AllText::QuestResultPlayerRewardNameAndNum),
                                        std::string(), itemNum);
}

void ItemIconController::SetSelectButtonEnabled(bool enabled) {
    ItemIconView* v = m_View.Get();
    if (v && v->selectButton) v->selectButton->interactable = enabled;
}

LongPressHandler* ItemIconController::LongPress() const {
    ItemIconView* v = m_View.Get();
    return v && v->selectButton ? v->selectButton->GetComponent<LongPressHandler>() : nullptr;
}

void ItemIconController::SetLongPressDelegate(std::function<void(int)> delegate) {
    ItemIconView* v = m_View.Get();
    longPressDelegate = std::move(delegate);
    if (!v || !v->selectButton) return;
    LongPressHandler* detector = LongPress();
    // The listener is added only together with the detector and reads longPressDelegate when a
    // hold fires. Later calls therefore just swap the delegate; adding a listener per call would
    // report one hold several times. A detector found here is taken to have that listener already,
    // so the template's button should not bring its own.
    if (!detector) {
        detector = v->selectButton->gameObject()->AddComponent<LongPressHandler>();
        detector->onLongPress.AddListener(engine::IfAlive(this, [](ItemIconController& s) {
            if (!s.longPressDelegate) return;
            // A disabled button answers holds no more than taps.
            ItemIconView* view = s.m_View.Get();
            if (view && view->selectButton && !view->selectButton->interactable) return;
            s.longPressDelegate(s.m_ItemID);
        }));
    }
    detector->targetTime = LongPressHoldTime;
    detector->SetEnabled(static_cast<bool>(longPressDelegate));
}

void ItemIconController::OnSelectButtonClick() {
    if (selectDelegate) selectDelegate(m_ItemID);
}

void ItemIconController::Play(const std::string& state, std::function<void()> onEnd) {
    ItemIconView* v = m_View.Get();
    // With nothing to animate the callback runs at once, before Play returns, so a caller waiting
    // for the end is not left hanging but must be ready for an immediate call.
    if (!v || !v->animator) {
        if (onEnd) onEnd();
        return;
    }
    // The view's animator rests disabled from creation; a disabled one would never reach the end.
    v->animator->SetEnabled(true);
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, state, std::move(onEnd)));
}

void ItemIconController::Open(std::function<void()> onOpen) {
    ItemIconView* v = m_View.Get();
    // Without a view Play returns before it uses the state name, so the fallback name is never
    // played.
    Play(v ? v->openAnimatorStateName : std::string(), std::move(onOpen));
}

void ItemIconController::Close(std::function<void()> onClose) {
    ItemIconView* v = m_View.Get();
    Play(v ? v->closeAnimatorStateName : std::string(), std::move(onClose));
}
