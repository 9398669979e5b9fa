/*
 * Holds references to the yes and no buttons and their labels without any logic of its own, so the
 * code using this component has to fill them and handle the clicks.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "quest/runtime/QuestEventSpeechData.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

// The two answer buttons of a question window.
class QuestUIEventTalkWindow_ChoiceView : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventTalkWindow_ChoiceView)
public:
    engine::Ref<engine::Button> buttonYes, buttonNo;
    engine::Ref<engine::Text> buttonYesText, buttonNoText;
};
