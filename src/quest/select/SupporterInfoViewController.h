#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "ui/UIBehaviour.h"

// The parts of a supporter plate.
struct SupporterInfoView {
    engine::Ref<engine::Animator> animator;
    std::string openAnimatorStateName = "window_in";
    std::string closeAnimatorStateName = "window_out";
    engine::Ref<engine::GameObject> friendUIRoot, distLevelNearRoot, distLevelVeryNearRoot, friendBug;
    engine::Ref<engine::Transform> monsterThumbnailRoot;
    engine::Ref<engine::Button> selectButton, infoButton;
    engine::Ref<engine::Text> playerRankText, playerNameText, messageText, lastLoginDateText;

    static SupporterInfoView Bind(engine::GameObject* root);
    // Rank, name, comment, last login, friend and distance marks and a new thumbnail.
    void Fill(const PlayerQuestSupporterInfo& info, engine::DateTime now) const;
};

// One player offered as a supporter (also the row of the friend lists).
class SupporterInfoViewController : public UIBehaviour {
    ENGINE_COMPONENT(SupporterInfoViewController)
public:
    using SupporterDelegate = std::function<void(const std::shared_ptr<PlayerQuestSupporterInfo>&)>;

    SupporterInfoViewController() = default;
    SupporterInfoViewController(const SupporterInfoViewController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    std::string viewTemplate = "Templates/Quest/Select/SupporterInfoView";
    FIELDS(viewTemplate)

    SupporterDelegate selectButtonClickDelegate, infoButtonClickDelegate;

    void SetSupporterInfo(std::shared_ptr<PlayerQuestSupporterInfo> info);
    const std::shared_ptr<PlayerQuestSupporterInfo>& GetSupporterInfo() const { return supporterInfo; }
    void VerminMarkActive(bool active);
    void Open(std::function<void()> onEnd);
    void Close(std::function<void()> onEnd);
    void OnSelectButtonClick();
    void OnInfoButtonClick();

    // The last login text for the time since the login (a future login reads 0 minutes).
    static std::string LastLoginText(engine::TimeSpan elapsed);

    const SupporterInfoView& View() const { return view; }

protected:
    void Awake() override;

private:
    SupporterInfoView view;
    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo;
};
