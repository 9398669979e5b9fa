#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "monster/MonsterCompositionWindowAController.h"

namespace engine {
class Button;
}  // namespace engine
class BattleMonsterInfo;
class MonsterDescriptionView;

// The description of a unit in the battle's monster information mode: the monster screens' status
// window on three pages (status, active skills, passive skills), stepped by the view's two page
// buttons; the view's previous and next buttons step the unit (the HUD binds them).
class BattleUIMonsterDescription : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUIMonsterDescription)
public:
    using InfoMode = eMonsterCompositionWindowAInfoMode;
    static constexpr std::array<InfoMode, 3> infoModeList = {InfoMode::Status, InfoMode::ActiveSkill,
                                                             InfoMode::PassiveSkill};

    void SetMonsterInfo(int partyMemberIndex, const BattleMonsterInfo* monsterInfo);
    engine::Button* GetPrevButton() const;
    engine::Button* GetNextButton() const;
    void OnPrevInfo() { StepInfo(-1); }
    void OnNextInfo() { StepInfo(1); }

    int GetInfoModeIndex() const { return infoModeIndex; }
    MonsterDescriptionView* GetDescriptionView() const { return descriptionView.Get(); }
    MonsterCompositionWindowAController* GetInfoWindow() const { return infoWindow.Get(); }

    // Finds its parts; also before the first activation (the panel starts hidden).
    void Bind();

protected:
    void Awake() override { Bind(); }

private:
    void StepInfo(int step);

    bool m_Bound = false;
    int infoModeIndex = 0;
    engine::Ref<MonsterDescriptionView> descriptionView;
    engine::Ref<MonsterCompositionWindowAController> infoWindow;
};
