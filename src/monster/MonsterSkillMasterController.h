#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "ui/UIBehaviour.h"

// A one-shot announcement of the item feeding screen (a skill learned or raised, a status up, a
// personality changed): it loops until Close, plays out and then removes its own object.
class MonsterSkillMasterController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterSkillMasterController)
public:
    enum class PopupType : int {
        ActiveSkill = 0,
        ActiveSkill_LevelUp = 1,
        PassiveSkill = 2,
        PassiveSkill_LevelUp = 3,
        StatusUp = 4,
        Personality = 5,
        None = 6,
        Max = 7
    };
    static constexpr const char* kOutStateName = "monster_skill_master_out";

    MonsterSkillMasterController() = default;
    MonsterSkillMasterController(const MonsterSkillMasterController& other)
        : UIBehaviour(other), prefPopup(other.prefPopup), sprite(other.sprite) {}

    std::string prefPopup = "Templates/Monster/MonsterSkillMasterPopup";
    // The picture of each kind of announcement.
    std::vector<std::shared_ptr<engine::Sprite>> sprite;
    FIELDS(prefPopup, sprite)

    engine::Ref<engine::Animator> m_Animator;

    void Open(PopupType type, const std::string& text);
    void Close();

    engine::GameObject* Popup() const { return m_Popup.Get(); }

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> m_Popup;
};
