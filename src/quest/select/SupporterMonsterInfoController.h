/*
 * Declares the window for inspecting a candidate before choosing. Awake builds and binds the view,
 * Open fills it and starts the animation, and the two mode setters then page the skill lists
 * independently. The owner closes it in answer to closeButtonClickDelegate.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "monster/MonsterUIUtil.h"
#include "quest/select/SupporterInfoViewController.h"
#include "quest/select/SupporterMonsterInfoView.h"
#include "ui/UIBehaviour.h"

// One other player and the monster lent: status and up to six active and six passive skills,
// each list switching between summary, descriptions and growth values. It changes nothing.
class SupporterMonsterInfoController : public UIBehaviour {
    ENGINE_COMPONENT(SupporterMonsterInfoController)
public:
    SupporterMonsterInfoController() = default;
    // Copies the template path alone; a copy has no bound view, candidate or delegate, and both
    // modes start at Summary.
    SupporterMonsterInfoController(const SupporterMonsterInfoController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    std::string viewTemplate = "Templates/Quest/Select/SupporterMonsterInfoView";
    FIELDS(viewTemplate)

    ButtonClickDelegate closeButtonClickDelegate;

    // Requires Awake to have run, as it writes into the bound widgets. It can be called again with
    // another candidate.
    void Open(std::shared_ptr<PlayerQuestSupporterInfo> info, std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void VerminMarkActive(bool active);
    // Changes visibility and title only, so Open must have filled the texts first.
    void SetActiveSkillInfoMode(eMonsterSkillInfoMode mode);
    void SetPassiveSkillInfoMode(eMonsterSkillInfoMode mode);
    void OnActiveSkillInfoButtonClick();
    void OnPassiveSkillInfoButtonClick();
    void OnInfoButtonClick();

    const SupporterMonsterInfoView& View() const { return view; }
    eMonsterSkillInfoMode ActiveMode() const { return activeSkillInfoMode; }
    eMonsterSkillInfoMode PassiveMode() const { return passiveSkillInfoMode; }

protected:
    void Awake() override;

private:
    SupporterMonsterInfoView view;
    // Found separately under the instantiated root and kept outside the view struct.
    engine::Ref<engine::GameObject> m_FriendBug;
    // Shared with the caller; the window copies its values into texts in Open and does not follow
    // later changes.
    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo;
    // The page now shown, from which a button press works out the next one.
    eMonsterSkillInfoMode activeSkillInfoMode = eMonsterSkillInfoMode::Summary;
    eMonsterSkillInfoMode passiveSkillInfoMode = eMonsterSkillInfoMode::Summary;
};
