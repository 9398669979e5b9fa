/*
 * Declares the monster information screen: a controller that keeps its own copy of the monster and
 * the current page, and drives the view and the status window it builds in Awake. Page flips are
 * handled inside, while the other five buttons go to delegates set by the opener.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/PlayerMonsterInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterDescriptionView.h"
#include "ui/UIBehaviour.h"

// The monster information screen: the status window on four pages the player flips through,
// page markers, and five optional buttons whose meaning belongs to the opener. The opener keeps
// one screen and opens it again for another monster; the page survives.
class MonsterDescriptionController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterDescriptionController)
public:
    using Action = std::function<void()>;
    using InfoMode = eMonsterCompositionWindowAInfoMode;
    // The position in this list is the page index, and also picks the marker to light. A change of
    // order or length therefore has to be matched by the view's markers.
    static constexpr std::array<InfoMode, 4> infoModeList = {InfoMode::Status, InfoMode::ActiveSkill,
                                                             InfoMode::PassiveSkill, InfoMode::Other};

    MonsterDescriptionController() = default;
    // Only the template paths are copied. View, window, delegates, monster and page start fresh,
    // so a copy does not act on the original's objects.
    MonsterDescriptionController(const MonsterDescriptionController& other)
        : UIBehaviour(other), prefView(other.prefView), prefWindow(other.prefWindow) {}

    std::string prefView = "Templates/Monster/DescriptionView";
    std::string prefWindow = "Templates/Monster/CompositionWindowA";
    FIELDS(prefView, prefWindow)

    engine::Ref<MonsterDescriptionView> view;
    engine::Ref<MonsterCompositionWindowAController> windowController;
    // These five are read when the button is clicked, so the opener can replace them between two
    // openings without wiring the buttons again.
    ButtonClickDelegate feedButtonDelegate;
    ButtonClickDelegate lockButtonDelegate;
    ButtonClickDelegate prevMonsterButtonDelegate;
    ButtonClickDelegate nextMonsterButtonDelegate;
    ButtonClickDelegate skillRearrangeButtonDelegate;

    void Open(const PlayerMonsterInfo& monsterInfo, Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    void SetMonsterInfo(const PlayerMonsterInfo& monsterInfo);
    void SetStatusInfoMode(eMonsterCompositionWindowAStatusInfoMode mode);
    engine::Transform* evolveWindowRoot() const;
    void SetFeedButtonEnabled(bool enabled);
    void SetLockButtonEnabled(bool enabled);
    void SetSkillRearrangeButtonEnabled(bool enabled);
    void SetPrevMonsterButtonEnabled(bool enabled);
    void SetNextMonsterButtonEnabled(bool enabled);
    void SetFeedButtonCaption(const std::string& text);
    void SetLockButtonCaption(const std::string& text);
    void SetSkillRearrangeButtonCaption(const std::string& text);
    void OnFeedButtonClick() { OnButtonClick(feedButtonDelegate); }
    void OnLockButtonClick() { OnButtonClick(lockButtonDelegate); }
    void OnPrevMonsterButtonClick() { OnButtonClick(prevMonsterButtonDelegate); }
    void OnNextMonsterButtonClick() { OnButtonClick(nextMonsterButtonDelegate); }
    void OnSkillRearrangeButtonClick() { OnButtonClick(skillRearrangeButtonDelegate); }
    // The page arrows go to FlipPage, which wraps around at both ends, so neither arrow needs to
    // be disabled.
    void OnPrevInfoButtonClick() { FlipPage(-1); }
    void OnNextInfoButtonClick() { FlipPage(1); }

    int GetInfoModeIndex() const { return infoModeIndex; }
    // Refers to the screen's own record, which the next Open or SetMonsterInfo overwrites; copy it
    // to keep the values.
    const PlayerMonsterInfo& GetMonsterInfo() const { return monsterInfo; }

protected:
    void Awake() override;

private:
    void FlipPage(int step);
    void ShowMarker();

    PlayerMonsterInfo monsterInfo;
    // Index into infoModeList, kept between 0 and its last entry by FlipPage.
    int infoModeIndex = 0;
};
