#pragma once

#include <string>

#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

class ItemIconController;

// The parts of a description form ("ItemView" under content/Templates): the panel form shows
// the item's game level and where it is found, the window form its description.
struct ItemDescriptionView {
    std::string closeAnimatorState = "Close";
    std::string itemNameText;
    std::string gameLevelText;
    std::string getPlaceText;
    bool isWindow = false;
    // Pushed on the popup stack, until the description closes.
    bool pushed = false;
};

// An item's description popup, closed by its close button or the back key.
class ItemDescriptionController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(ItemDescriptionController)
public:
    // The name of the description's own object under the root, as the factory makes it.
    static constexpr const char* ViewObjectName = "ItemView(Clone)";

    void Open(const ItemMasterInfo& item, engine::Transform* trans, bool isWindow);
    void Open(const SpecialItemMasterInfo& item, engine::Transform* trans, bool isWindow);
    void SetNameText(const std::string& text) { m_View.itemNameText = text; }
    void SetGameLevelText(const std::string& text) { m_View.gameLevelText = text; }
    void SetPlaceText(const std::string& text) { m_View.getPlaceText = text; }
    // The buttons of the form report their names; "close" closes.
    void OnDesctiptionButtonClick(const std::string& value);
    void OnDescriptionBack();
    void OnCloseButton();

    const ItemDescriptionView& View() const { return m_View; }
    ItemIconController* Icon() const { return m_Icon.Get(); }

private:
    void OpenForm(engine::Transform* trans, bool isWindow, const std::string& name);

    ItemDescriptionView m_View;
    engine::Transform* m_Root = nullptr;
    engine::Ref<ItemIconController> m_Icon;
};
