#pragma once

#include "engine/ui/Widgets.h"
#include "ui/ScrollRectSeparator.h"

namespace engine {
class GameObject;
}

namespace quest_select {

// The scroll list view of the quest and supporter lists.
struct QuestSelectView {
    int infoPlateTopY = 24;
    int infoPlateInterval = 260;
    engine::Ref<ScrollRectSeparator> scrollRect;
    engine::Ref<engine::Button> leftButton, rightButton;

    static QuestSelectView Bind(engine::GameObject* root);
};

}  // namespace quest_select
