/*
 * Gives the farm's menus null-tolerant access to the player's record and to the shared message
 * window.
 */
#include "farm/FarmUIHelpers.h"

#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "ui/UIController.h"

namespace farm_ui {

std::string ItemName(int itemID) {
    auto master = ItemDataManager::Instance()->GetItemMasterInfo(itemID);
    return master ? master->name : std::string();
}

int Held(const PlayerInfo& player, int itemID) {
    auto item = player.GetItemInfoByItemID(itemID);
    return item ? item->num : 0;
}

std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// The current farm is the one the player's own farmID selects; without a player there is none.
std::shared_ptr<PlayerFarmInfo> CurrentFarm() {
    auto player = Player();
    return player ? player->GetFarmInfo(player->farmID) : nullptr;
}

UICommonMessageWindow* MessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

void ShowOK(const std::string& text, UICommonMessageWindow::Size size, std::function<void()> then) {
    UICommonMessageWindow* win = MessageWindow();
    if (!win) {
        if (then) then();
        return;
    }
    // The window is looked up again at the click instead of being kept as a pointer, since it may
    // be gone by then. It is closed before `then` runs, so a message opened by `then` is not
    // closed straight away.
    win->Open_OK(text, size, [then] {
        if (UICommonMessageWindow* w = MessageWindow()) w->Close();
        if (then) then();
    });
}

void SaveRecord() {
    // The record is handed to the data manager before the save is started.
    if (auto player = Player()) PlayerDataManager::Instance()->SetPlayerInfo(player);
    PlayerTransactionManager::Instance().SavePlayerInfo();
}

}  // namespace farm_ui
