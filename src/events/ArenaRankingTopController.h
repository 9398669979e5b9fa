#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/ArenaRankingTopView.h"
#include "social/EventMasterInfo.h"
#include "ui/UIBehaviour.h"

// The player's ranking and points in an event over up to four buttons whose captions the owner
// sets; a button without a caption is hidden. The arena and the raid boss menus share it.
class ArenaRankingTopController : public UIBehaviour {
    ENGINE_COMPONENT(ArenaRankingTopController)
public:
    using Action = std::function<void()>;

    ArenaRankingTopController() = default;
    ArenaRankingTopController(const ArenaRankingTopController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    std::string viewTemplate = "Templates/Arena/ArenaRankingTopView";
    FIELDS(viewTemplate)

    std::function<void(int)> onButton;

    void SetEventInfo(eEventType eventType, int ranking, int point);
    void SetButtonInfo(int buttonIndex, const std::string& caption);
    void SetButtonClickListener(std::function<void(int)> listener) { onButton = std::move(listener); }
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);

    const ArenaRankingTopView& View() const { return m_View; }

protected:
    void Awake() override;

private:
    ArenaRankingTopView m_View;
};
