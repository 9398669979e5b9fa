/*
 * Declares the dialog that shows rewards reached and rewards to come. Its owner passes both lists
 * and the current points to SetPointReward, then uses Open and Close, each with a callback for the
 * end of its animation.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "events/ArenaBattleResultPointDialogController.h"
#include "social/EventPointRewardMasterInfo.h"
#include "ui/UIBehaviour.h"

// The point reward just reached and the next one with the points still missing.
class ArenaBattleResultNextRewardDialogController : public UIBehaviour {
    ENGINE_COMPONENT(ArenaBattleResultNextRewardDialogController)
public:
    using Action = std::function<void()>;
    using RewardList = std::vector<EventPointRewardMasterInfo>;
    // Awake fills the references from the instantiated template. It doesn't touch the two state
    // names, so these defaults are what Open and Close play, and the template's animator needs
    // states with these names.
    struct View {
        engine::Ref<engine::Animator> animator;
        std::string openAnimatorStateName = "window_in";
        std::string closeAnimatorStateName = "window_out";
        engine::Ref<engine::Text> rewardNameText, otherRewardNoticeText, nextRewardNameText,
            otherNextRewardNoticeText, nextPointText;
        engine::Ref<engine::Transform> rewardIconRoot, nextRewardIconRoot;
        engine::Ref<engine::GameObject> nextPointRoot;
    };

    ArenaBattleResultNextRewardDialogController() = default;
    // A copy takes the template name but not m_View, whose references point at parts of the
    // source's own view.
    ArenaBattleResultNextRewardDialogController(const ArenaBattleResultNextRewardDialogController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    std::string viewTemplate = "Templates/Arena/ArenaBattleResultNextRewardView";
    FIELDS(viewTemplate)

    void SetPointReward(const RewardList& pointRewardMastList, const RewardList& nextPointRewardMastList,
                        int currentPoint);
    void Open(Action onAnimationEnd);
    void Close(Action onAnimationEnd);
    const View& view() const { return m_View; }

protected:
    void Awake() override;

private:
    // The caller picks the block by passing its icon root and texts, so reached and next rewards
    // share one implementation.
    void InitRewardUI(const RewardList& list, engine::Transform* iconRoot,
                      const engine::Ref<engine::Text>& nameText, const engine::Ref<engine::Text>& noticeText);

    View m_View;
};
