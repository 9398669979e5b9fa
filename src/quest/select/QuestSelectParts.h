#pragma once

#include <string>

#include "quest/select/QuestSelectView.h"

class UICommonMessageWindow;
namespace engine {
class GameObject;
}

// Pieces the quest selection screens share.
namespace quest_select {

// A new common message window on the UI canvas; none without a factory.
UICommonMessageWindow* MakeCanvasWindow();
// Shows `text` with one OK button in a new window, destroyed when confirmed.
void ShowOK(const std::string& text, int size);

}  // namespace quest_select
