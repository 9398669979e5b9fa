/*
 * Declares the part of the HUD that owns its transient displays and the references to their
 * widgets. Setup comes first, through Construct, ConstructResultEffects and BindBoostTexts; after
 * that the Disp calls start displays, and UpdateDamageQueues turns the queued pop-ups into visible
 * ones. Slot arguments run from 0 to 9, player's side first, and index the ten-element arrays
 * below directly.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/BattleUICommandSelect.h"

// The HUD's displays: the follow widgets over the models with their damage pop-ups, the skill and
// passive-skill guides, the skill-boost effect, the encounter, result and continue screens.
class BattleUIDisplays {
public:
    // Keeps a reference to the HUD, which supplies the prefab names and the parent transform, so
    // the HUD has to outlive this object.
    explicit BattleUIDisplays(BattleUICommandSelect& hud) : m_Hud(hud) {}
    BattleUIDisplays(const BattleUIDisplays&) = delete;
    BattleUIDisplays& operator=(const BattleUIDisplays&) = delete;

    void BindBoostTexts(engine::GameObject* root);
    void Construct(engine::GameObject* root, engine::GameObject* panelMonsterFollow,
                   engine::GameObject* panelEneEx);
    void ConstructResultEffects(engine::GameObject* root);
    // Pop-ups queued this frame show over units whose follow widget is up; the others' are dropped.
    void UpdateDamageQueues();

    void DispChangeHP(int disp_id, int add_value, BattleActionInfo::eChangeHPType type,
                      BattleActionInfo::eChangeHPAdditionalInfo additional_info_0,
                      BattleActionInfo::eChangeHPAdditionalInfo additional_info_1, int attack_count);
    void DispMiss(int disp_id, int attack_count);
    void DispInflictBuffUI(int disp_id, eBuffType buff_type, int param_a, int param_b, int param_c,
                           int attack_count);
    void DispEraseBuffUI(int disp_id, eBuffType buff_type, int attack_count);
    // Stays false while a pop-up is queued or still on display, so a caller can poll it before
    // moving on.
    bool IsDamageEffectFinished() const;
    void DispSkillGuide(int monster_idx, const std::string& title, const std::string& subject,
                        std::shared_ptr<engine::Sprite> iconSprite);
    void DispSkillGuides(int monster_idx, const std::string& title, const std::string& subject,
                         std::shared_ptr<engine::Sprite> iconSprite, const BattleSkillInfo* skill_info);
    void DispSkillBoostEffect(bool isFirst);
    void HideBoostAddText();
    void DispPassiveSkillGuide(
        const std::vector<BattleUICommandSelect::PassiveSkillEffectGuideRequest>& requestList,
        std::function<void()> onHide);
    void DispEncounterEffect();
    void ShowResultEffect(bool isWin);
    void HideResultEffect(bool isWin);
    void DispContinueUI(std::function<void(int)> onComplete);
    void SetMonsterFollowUIViewportPoint(const engine::RectTransform* canvas, int monster_idx,
                                         engine::Vector3 head_point, engine::Vector3 effect_point);
    void SetMonsterFollowUIVisible(int monster_idx, bool visible);

    size_t GetQueuedDamageCount(int slot) const;
    BattleUIMonsterFollow* GetMonsterFollow(int slot) const;
    BattleUIPassiveSkillGuide* GetPassiveSkillGuide(int side, int pos) const;
    BattleUISkillGuide* GetSkillGuide(int side) const;
    // Null until BindBoostTexts has found the text.
    engine::GameObject* GetBoostFinishText() const { return m_UIBoostFinishText.Get(); }

private:
    void ShowDamageQueue(int slot);
    void RemoveDamageQueue(int slot);
    void QueueDamage(int slot, BattleUIDamage* damage, int attack_count);
    // Defined in the source file, so only code there can instantiate it.
    template <class T>
    T* MakePopup(const std::string& pref);

    BattleUICommandSelect& m_Hud;
    engine::Ref<BattleUIEncounterEffect> m_UIEncounterEffect;
    // Indexed by slot. Whether a widget is active decides if the slot's queue is shown or
    // destroyed.
    std::array<engine::Ref<BattleUIMonsterFollow>, 10> m_UIMonsterFollowBuf;
    // Parents for the flashes only; the pop-ups go under the follow widget's own damage root.
    std::array<engine::Ref<engine::RectTransform>, 10> m_UIDamageRootBuf;
    // Pop-ups waiting for the next UpdateDamageQueues, oldest first. They are hidden and have no
    // parent, so this list is what keeps track of them.
    std::array<std::vector<engine::Ref<BattleUIDamage>>, 10> m_UIDamageBuf;
    std::array<std::vector<engine::Ref<BattleUIDamageEffect>>, 10> m_UIDamageEffectBuf;
    std::array<engine::Ref<BattleUISkillGuide>, 2> m_UISkillGuideBuf;
    std::array<engine::Ref<BattleUISkillBoostEffect>, 2> m_UISkillBoostEffectBuf;
    // First index is the side, 0 for the player and 1 for the enemy; the second is the position,
    // which also sets the banner's delay.
    std::array<
        std::array<engine::Ref<BattleUIPassiveSkillGuide>, BattleUICommandSelect::PASSIVESKILL_GUIDE_NUM>, 2>
        m_UIPassiveSkillGuideBuf;
    // Win at 0, the other result at 1.
    std::array<engine::Ref<BattleUIResultEffect>, 2> m_UIResultEffectBuf;
    engine::Ref<engine::GameObject> m_UIContinue;
    engine::Ref<engine::GameObject> m_UIBoostFinishText;
    engine::Ref<engine::GameObject> m_UIBoostAddText;
    int m_BattleSkillID = 0;  // active skill id of the last action-start guide; 0 until the first
    // Tells whether the id above may be used, so no id value has to mean "none". Once set it stays
    // set.
    bool m_HaveBattleSkill = false;
};
