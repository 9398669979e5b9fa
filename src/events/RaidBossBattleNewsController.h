#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

class WindowBController;
#include "events/RaidBossBattleNewsView.h"

// The banner telling how much damage the other participants dealt: opens, stays two seconds,
// closes and calls back; it then stays, closed, until the scene ends.
class RaidBossBattleNewsController : public UIBehaviour {
    ENGINE_COMPONENT(RaidBossBattleNewsController)
public:
    static constexpr float kShowSeconds = 2.0f;

    RaidBossBattleNewsController() = default;
    RaidBossBattleNewsController(const RaidBossBattleNewsController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/RaidBoss/RaidBossBattleNewsView";
    FIELDS(prefView)

    engine::Ref<RaidBossBattleNewsView> view;
    std::function<void()> onAnimationEnd;

    void Show(const std::string& message, std::function<void()> onHide);
    void Hide();
    std::string GetMessage() const;
    bool IsShowing() const { return m_Showing; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool m_Showing = false;
    float m_HideIn = -1.0f;
};
