#include "home/HomeItemList.h"

#include "frame/Debug.h"

engine::GameObject* HomeItemList::Open(UIPopupWindowStacker*, const std::string&, int, OnClick, Customise) {
    Debug::LogWarning("HomeItemList: the item list window is not built yet");
    return nullptr;
}

void HomeItemList::SetMenuIcons(engine::GameObject*) {}

void HomeItemList::SetDescriptionOnLongPress(engine::Button*, const PlayerItemInfo&, const ItemMasterInfo&) {}
