#pragma once

#include <string>

#include "engine/ui/Widgets.h"
#include "ui/ScrollRectSeparator.h"

class UICommonMessageWindow;
namespace engine {
class GameObject;
}

// Pieces the quest selection screens share.
namespace quest_select {

// The scroll list view of the quest and supporter lists.
struct QuestSelectView {
    int infoPlateTopY = 24;
    int infoPlateInterval = 260;
    engine::Ref<ScrollRectSeparator> scrollRect;
    engine::Ref<engine::Button> leftButton, rightButton;

    static QuestSelectView Bind(engine::GameObject* root);
};

// A new common message window on the UI canvas; none without a factory.
UICommonMessageWindow* MakeCanvasWindow();
// Shows `text` with one OK button in a new window, destroyed when confirmed.
void ShowOK(const std::string& text, int size);

}  // namespace quest_select
