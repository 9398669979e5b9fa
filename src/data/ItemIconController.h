#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/ItemIconView.h"
#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/ObjectInfo.h"
#include "ui/UIBehaviour.h"

class LongPressHandler;

// An item's icon: its picture (an item's own or one of the three currencies'), an optional count,
// a select button reporting the item id, and open and close animations.
class ItemIconController : public UIBehaviour {
    ENGINE_COMPONENT(ItemIconController)
public:
    ItemIconController() = default;
    // A copy starts without state: it makes its own view from the template.
    ItemIconController(const ItemIconController& other)
        : UIBehaviour(other), prefItemIcon(other.prefItemIcon) {}

    static constexpr float LongPressHoldTime = 0.6f;

    std::string prefItemIcon = "Templates/UI/ItemIconView";

    FIELDS(prefItemIcon)

    // Set by the owner screen; called with the item id on a tap.
    std::function<void(int)> selectDelegate;

    // The picture of the item (type Item) or of the currency (GM, RM, Ring); the select button is
    // disabled until the owner enables it.
    void SetItemMast(MasterRef<ItemMasterInfo> itemMast, eObjectType type);
    void SetSPItemMast(MasterRef<SpecialItemMasterInfo> itemMast);
    void LoadItemIcon(const std::string& itemIconFileName);
    // Takes the picture once its load has ended; an error hides the image.
    void UpdateItemIcon();
    void SetItemIconSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetItemNumVisible(bool visible);
    void SetItemNum(int itemNum);
    void SetSelectButtonEnabled(bool enabled);
    // A long press reports the item id while a delegate is set; none disables the detector.
    void SetLongPressDelegate(std::function<void(int)> longPressDelegate);
    void OnSelectButtonClick();
    void Open(std::function<void()> onOpen);
    void Close(std::function<void()> onClose);

    ItemIconView* View() const { return m_View.Get(); }
    // The hold detector on the select button, once a long-press delegate was set.
    LongPressHandler* LongPress() const;
    int ItemID() const { return m_ItemID; }
    int PendingLoadID() const { return m_ItemIconLoadID; }

protected:
    void Awake() override;
    void Update() override;

private:
    void InitView();
    void SetIconVisible(bool visible);
    void Play(const std::string& state, std::function<void()> onEnd);

    std::function<void(int)> longPressDelegate;
    engine::Ref<ItemIconView> m_View;
    int m_ItemIconLoadID = -1;
    int m_ItemID = 0;
};
