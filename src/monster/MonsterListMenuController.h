#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIBehaviour.h"

class MonsterThumbnailController;
class PlayerInfo;

// The list of the player's monsters as thumbnails keyed by player monster id, in the record's
// order, with the cost area that party selection fills. Only what the selection screens need.
class MonsterListMenuController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterListMenuController)
public:
    using Action = std::function<void()>;
    static constexpr float kLongPressTime = 0.4f;

    MonsterListMenuController() = default;
    MonsterListMenuController(const MonsterListMenuController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/MonsterListMenuView";
    FIELDS(prefView)

    std::function<void(int)> selectDelegate;
    std::function<void(int)> longPressDelegate;

    // Plain list without holds.
    void Open(std::shared_ptr<PlayerInfo> playerInfo, bool narrow, int soundType);
    // With holds reported to longPressDelegate when `longPress` is set.
    void Opens(std::shared_ptr<PlayerInfo> playerInfo, bool longPress, bool narrow);
    void Close(Action onAnimationEnd);
    // Re-lays the panels out in the record's current order.
    void UpdateMonsterPanelScrollView();
    void SetCostText(const std::string& text);
    void SetCostVisible(bool visible);

    MonsterThumbnailController* GetMonsterPanel(int playerMonsterID) const;
    engine::Text* CostText() const { return m_CostText.Get(); }

protected:
    void Awake() override;

private:
    void Build(bool longPress);

    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Transform> m_Content;
    engine::Ref<engine::GameObject> m_CostRoot;
    engine::Ref<engine::Text> m_CostText;
    std::map<int, engine::Ref<MonsterThumbnailController>> m_Panels;
};
