#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/UICommonMessageWindow.h"

struct PlayerFarmInfo;
class PlayerInfo;

// What the farm's menus share: the player's record and farm, item names and counts, a message
// with OK, and the record's save.
namespace farm_ui {

std::string ItemName(int itemID);
int Held(const PlayerInfo& player, int itemID);
std::shared_ptr<PlayerInfo> Player();
std::shared_ptr<PlayerFarmInfo> CurrentFarm();
UICommonMessageWindow* MessageWindow();
// A message with OK; `then` runs once it is closed (at once without a message window).
void ShowOK(const std::string& text, UICommonMessageWindow::Size size, std::function<void()> then);
void SaveRecord();

}  // namespace farm_ui
