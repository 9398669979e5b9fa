#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Widgets.h"
#include "quest/runtime/QuestEnums.h"
#include "quest/select/WorldMapView.h"
#include "ui/UIBehaviour.h"

class PlayerInfo;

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
