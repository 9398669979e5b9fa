#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/AllText.h"
#include "ui/UIBehaviour.h"

class MonsterThumbnailController;
class PlayerInfo;
struct PlayerMonsterInfo;

// The scrolling grid of a player record's monsters, one thumbnail per monster in the record's
// order, with the monster count, a guide text and the cost area; taps and holds report the player
// monster id. The list destroys its own object when its closing animation ends.
class MonsterListMenuController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterListMenuController)
public:
    using Action = std::function<void()>;
    static constexpr float kLongPressTime = 0.4f;
    static constexpr int kNarrowBottomMargin = 250;
    // By eMonsterSortType.
    static constexpr std::array<const char*, 4> SortTypeTextIDList = {
        AllText::CommonLevel, AllText::CommonRarity, AllText::CommonElement, AllText::CommonCost};

    MonsterListMenuController() = default;
    MonsterListMenuController(const MonsterListMenuController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Monster/MonsterListMenuView";
    FIELDS(prefView)

    std::function<void(int)> selectDelegate;
    std::function<void(int)> longPressDelegate;

    // Plain list without holds; `soundType` -1 keeps the panels' sound and plays "COMMON_OK" on a tap.
    void Open(std::shared_ptr<PlayerInfo> playerInfo, bool narrow, int soundType);
    // With holds reported to longPressDelegate when `longPress` is set.
    void Opens(std::shared_ptr<PlayerInfo> playerInfo, bool longPress, bool narrow);
    void Close(Action onAnimationEnd);
    // Re-places the existing panels in the record's current order.
    void UpdateMonsterPanelScrollView();
    void SetGuideText(const std::string& text);
    void SetCostText(const std::string& text);
    void SetCostVisible(bool visible);
    void SetCostTextVisible(bool visible) { SetCostVisible(visible); }
    void OnMonsterSelect(int playerMonsterID);
    void OnMonsterLongSelect(int playerMonsterID);

    MonsterThumbnailController* GetMonsterPanel(int playerMonsterID) const;
    MonsterThumbnailController* GetPanel(int playerMonsterID) const {
        return GetMonsterPanel(playerMonsterID);
    }
    const std::map<int, engine::Ref<MonsterThumbnailController>>& Panels() const { return m_Panels; }
    engine::Transform* dialogRoot() const;
    engine::Transform* Content() const { return m_Content.Get(); }
    engine::ScrollRect* ScrollRect() const { return m_ScrollRect.Get(); }
    engine::Text* CostText() const { return m_CostText.Get(); }
    engine::Text* MonsterNumText() const { return m_MonsterNumText.Get(); }
    int SoundType() const { return m_SoundType; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void SetNarrow(bool narrow);
    void Build(bool longPress);
    // The grid places every panel once and then rests, so a frame lays out nothing.
    void LayOutPanels();
    // Only the panels of the rows in view stay active: hidden ones are neither updated,
    // animated, laid out nor drawn.
    void ShowRowsInView(bool force);
    void ShowSortValue(MonsterThumbnailController& panel, const PlayerMonsterInfo& monster) const;
    void UpdateMonsterNum();

    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    int m_SoundType = -1;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Transform> m_Content;
    engine::Ref<engine::GridLayoutGroup> m_Grid;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Transform> m_DialogRoot;
    engine::Ref<engine::GameObject> m_CostRoot;
    engine::Ref<engine::Text> m_CostText;
    engine::Ref<engine::Text> m_GuideText;
    engine::Ref<engine::Text> m_MonsterNumText;
    std::map<int, engine::Ref<MonsterThumbnailController>> m_Panels;
    float m_LaidOutWidth = -1.0f;
    int m_FirstShownRow = 0;
    int m_LastShownRow = -1;
};
