#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Widgets.h"
#include "quest/runtime/QuestEnums.h"
#include "ui/UIBehaviour.h"

class PlayerInfo;

// The parts of the world map layout: one entry per world, in world master order.
struct WorldMapView {
    struct WorldView {
        engine::Ref<engine::GameObject> root, newIconRoot, newIconEffect, selectArrow;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::Button> button;
    };
    std::vector<WorldView> worldViewList;
    std::string worldOpenAnimationState = "world_open";
    engine::Ref<engine::GameObject> modeRoot;
    std::array<engine::Ref<engine::Toggle>, 3> modeToggleList;
    engine::Ref<engine::Button> closeButton;

    static WorldMapView Bind(engine::GameObject* root);
};

// The window over the home scene in which the player picks the world (and the difficulty) whose
// area map the home shows. New worlds are marked and play their opening effect once.
class WorldMapController : public UIBehaviour {
    ENGINE_COMPONENT(WorldMapController)
public:
    WorldMapController() = default;
    WorldMapController(const WorldMapController& other)
        : UIBehaviour(other), prefWorldMap(other.prefWorldMap) {}

    std::string prefWorldMap = "Templates/Quest/Select/WorldMapView";
    FIELDS(prefWorldMap)

    std::function<void()> requestClose;

    static bool IsNewWorldOpen();
    static bool IsNewWorldOfDifficulty(PlayerInfo& player, int world_id, eQuestDifficulty difficulty);
    static eQuestDifficulty CalcDefaultDifficulty(PlayerInfo& player);

    void Close(std::function<void()> onClose);
    bool IsNewWorldSelect() const;
    void OnClick(const std::string& value);
    void OnChangeDifficulty(eQuestDifficulty difficulty);

    const WorldMapView& View() const { return m_View; }
    eQuestDifficulty Difficulty() const { return m_Difficulty; }

protected:
    void Awake() override;

private:
    void UpdateWorldUI(eQuestDifficulty difficulty);
    void UpdateDifficultyUI(eQuestDifficulty selected);

    WorldMapView m_View;
    engine::Ref<engine::Animator> m_Animator;
    eQuestDifficulty m_PrevDifficulty = eQuestDifficulty::Normal;
    eQuestDifficulty m_Difficulty = eQuestDifficulty::Normal;
    int m_PrevWorldID = 0;
};
