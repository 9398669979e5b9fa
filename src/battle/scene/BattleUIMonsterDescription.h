#pragma once

#include <array>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class BattleMonsterInfo;

// The description of a unit in the battle's monster information mode: name and level, and one of
// three pages (status, active skills, passive skills) stepped by its two information buttons.
class BattleUIMonsterDescription : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(BattleUIMonsterDescription)
public:
    enum class eInfoMode : int { Status = 0, ActiveSkill = 1, PassiveSkill = 2 };
    static constexpr std::array<eInfoMode, 3> infoModeList = {eInfoMode::Status, eInfoMode::ActiveSkill,
                                                              eInfoMode::PassiveSkill};

    void SetMonsterInfo(int partyMemberIndex, const BattleMonsterInfo* monsterInfo);
    engine::Button* GetPrevButton() const { return m_PrevButton.Get(); }
    engine::Button* GetNextButton() const { return m_NextButton.Get(); }
    void OnPrevInfo() { StepInfo(-1); }
    void OnNextInfo() { StepInfo(1); }

    int GetInfoModeIndex() const { return infoModeIndex; }
    engine::Text* GetNameText() const { return m_NameText.Get(); }
    engine::Text* GetBodyText() const { return m_BodyText.Get(); }

    // Finds its parts; also before the first activation (the panel starts hidden).
    void Bind();

protected:
    void Awake() override { Bind(); }

private:
    void StepInfo(int step);
    void Refresh();

    bool m_Bound = false;
    int infoModeIndex = 0;
    int m_PartyMemberIndex = 0;
    const BattleMonsterInfo* m_Monster = nullptr;  // valid until the next call; refreshed per showing
    engine::Ref<engine::Button> m_PrevButton;
    engine::Ref<engine::Button> m_NextButton;
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Text> m_BodyText;
    engine::Ref<engine::Text> m_PageText;
    std::array<engine::Ref<engine::GameObject>, 3> selectInfoMarkerList;
};
