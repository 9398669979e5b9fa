#pragma once

#include <string>

#include "data/ItemDescriptionView.h"
#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

class ItemIconController;
class UIPopupWindowStacker;
class UISetupObject;

// An item's description popup, closed by its close button or the back key.
class ItemDescriptionController : public UIBehaviour {
    ENGINE_COMPONENT(ItemDescriptionController)
public:
    ItemDescriptionController() = default;
    // A copy starts without state: it makes its own popup stack.
    ItemDescriptionController(const ItemDescriptionController& other)
        : UIBehaviour(other),
          prefDescription_1(other.prefDescription_1),
          prefDescription_2(other.prefDescription_2),
          prefPopupStacker(other.prefPopupStacker) {}

    // The name of the description's own object under the root, as the factory makes it.
    static constexpr const char* ViewObjectName = "ItemView(Clone)";

    std::string prefDescription_1 = "Templates/UI/ItemViewPanel";
    std::string prefDescription_2 = "Templates/UI/ItemViewWindow";
    std::string prefPopupStacker = "Templates/UI/PopupStacker";

    FIELDS(prefDescription_1, prefDescription_2, prefPopupStacker)

    void Open(const ItemMasterInfo& item, engine::Transform* trans, bool isWindow);
    void Open(const SpecialItemMasterInfo& item, engine::Transform* trans, bool isWindow);
    void SetNameText(const std::string& text);
    void SetGameLevelText(const std::string& text);
    void SetPlaceText(const std::string& text);
    // The buttons of the form report their bound values; "close" closes.
    void OnDesctiptionButtonClick(const std::string& value);
    void OnDescriptionBack();
    void OnCloseButton();

    ItemDescriptionView* View() const { return m_View.Get(); }
    UIPopupWindowStacker* PopupStacker() const { return m_PopupStacker.Get(); }
    ItemIconController* Icon() const { return m_Icon.Get(); }

protected:
    void Awake() override;

private:
    bool OpenForm(engine::Transform* trans, bool isWindow, const std::string& name);
    ItemIconController* MakeIcon();

    engine::Ref<UIPopupWindowStacker> m_PopupStacker;
    engine::Ref<UISetupObject> m_Description;
    engine::Ref<ItemDescriptionView> m_View;
    engine::Ref<engine::Transform> m_Root;
    engine::Ref<ItemIconController> m_Icon;
    // One back-key handler per open description: a second close must not pop another's.
    bool m_Open = false;
};
