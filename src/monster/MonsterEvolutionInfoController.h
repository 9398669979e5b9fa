#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/PlayerInfo.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterEvolveWindowCView.h"
#include "ui/UIBehaviour.h"

// What one evolution costs and whether the player can pay it: up to five materials with owned and
// required counts, the price, and a decide button enabled only when the base monster is at its
// top level, every material is owned and the gold suffices.
class MonsterEvolutionInfoController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterEvolutionInfoController)
public:
    static constexpr int kMaterialRowNum = 5;

    MonsterEvolutionInfoController() = default;
    MonsterEvolutionInfoController(const MonsterEvolutionInfoController& other)
        : UIBehaviour(other),
          viewPrefab(other.viewPrefab),
          defaultMaterialNumTextColor(other.defaultMaterialNumTextColor),
          shortMaterialNumTextColor(other.shortMaterialNumTextColor) {}

    std::string viewPrefab = "Templates/Monster/EvolveWindowCView";
    engine::Color defaultMaterialNumTextColor{0.16f, 0.13f, 0.19f, 1.0f};
    engine::Color shortMaterialNumTextColor{0.85f, 0.2f, 0.2f, 1.0f};

    FIELDS(viewPrefab, defaultMaterialNumTextColor, shortMaterialNumTextColor)

    engine::Ref<MonsterEvolveWindowCView> view;
    std::function<void()> onDecide;

    void Open(std::function<void()> onOpen);
    void Close(std::function<void()> onClose);
    void SetEvolutionInfo(const PlayerInfo& playerInfo, const PlayerMonsterInfo& baseMonsterInfo,
                          const MonsterEvolutionMasterInfo& evolutionMast,
                          const std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>& materialMastList);
    bool IsDecideEnabled() const;

protected:
    void Awake() override;

private:
    // The icon each row shows now; a later call replaces it instead of stacking another.
    std::array<engine::Ref<engine::GameObject>, kMaterialRowNum> m_Icons;
};
