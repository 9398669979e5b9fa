#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "frame/ObjectInfo.h"

// The parts of the icon's template that the icon drives ("ItemIcon" under content/Templates).
// The screen toolkit binds them to its image, label and button; until then they hold the state
// the widgets show.
struct ItemIconView {
    std::string openAnimatorStateName = "Open";
    std::string closeAnimatorStateName = "Close";
    bool animatorEnabled = true;
    // The state the animator plays, and whether it has reached its end.
    std::string playingState;
    bool animationEnded = true;

    struct Image {
        bool active = true;
        std::shared_ptr<engine::Sprite> sprite;
    } iconImage;
    struct Label {
        bool active = true;
        std::string text;
    } countText;
    struct LongPress {
        bool present = false;
        bool enabled = false;
        float holdTime = 0.0f;
        std::function<void()> onLongPress;
    };
    struct Button {
        bool interactable = true;
        std::function<void()> onClick;  // the only click listener
        LongPress longPress;
        // What a tap and a long press do; nothing while the button is not interactable.
        void Click() const {
            if (interactable && onClick) onClick();
        }
        void Hold() const {
            if (interactable && longPress.present && longPress.enabled && longPress.onLongPress)
                longPress.onLongPress();
        }
    } selectButton;
};

// An item's icon: its picture (an item's own or one of the three currencies'), an optional count,
// a select button reporting the item id, and open and close animations.
class ItemIconController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ItemIconController)
public:
    static constexpr float LongPressHoldTime = 0.6f;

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

    ItemIconView& View() { return m_View; }
    int ItemID() const { return m_ItemID; }
    int PendingLoadID() const { return m_ItemIconLoadID; }

protected:
    void Awake() override;
    void Update() override;

private:
    void InitView();
    void Play(const std::string& state, std::function<void()> onEnd);

    std::function<void(int)> longPressDelegate;
    ItemIconView m_View;
    int m_ItemIconLoadID = -1;
    int m_ItemID = 0;
    std::function<void()> m_OnAnimationEnd;
};
