#pragma once

#include <string>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "shop/ShopMenuController.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

// What the shop tests share: the demo items, the selection plate of a shop, the message box.
namespace shop_test {

constexpr int c_Salve = 100001;      // きずぐすり; a new player holds 5
constexpr int c_Mantan = 100003;     // まんたんぐすり
constexpr int c_WazaDrink = 100004;  // わざドリンク
constexpr int c_WazaDX = 100005;     // わざドリンクDX

// The button of the selection plate that enters `type`, or none.
inline engine::GameObject* PlateButton(ShopMenuController* menu, ShopMenuController::eType type) {
    ShopSelectController* select = menu ? menu->GetSelect() : nullptr;
    if (!select) return nullptr;
    for (const auto& plate : select->Plates())
        if (plate && plate->ShopType() == static_cast<int>(type))
            return plate->View()->selectButton->gameObject();
    return nullptr;
}

inline UICommonMessageWindow* Box() {
    return UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
}
// The text of the box's top window; empty while it is closed.
inline std::string Message() {
    return Box()->IsOpen() ? Box()->Windows().back().text : std::string();
}
inline int Held(int itemID) {
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    return player ? PlayerLogic::GetObjectNum(*player, eObjectType::Item, itemID) : 0;
}

}  // namespace shop_test
