/*
 * Declares the plate controller for one candidate. It shares ownership of the candidate's data and
 * gives that same object back through its two delegates, so an owner can tell which plate was
 * pressed without keeping an index.
 */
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
#include "quest/select/SupporterInfoView.h"
#include "ui/UIBehaviour.h"

// One player offered as a supporter (also the row of the friend lists).
class SupporterInfoViewController : public UIBehaviour {
    ENGINE_COMPONENT(SupporterInfoViewController)
public:
    using SupporterDelegate = std::function<void(const std::shared_ptr<PlayerQuestSupporterInfo>&)>;

    SupporterInfoViewController() = default;
    // Takes over the template path only; delegates, bound widgets and candidate start empty in a
    // copy.
    SupporterInfoViewController(const SupporterInfoViewController& other)
        : UIBehaviour(other), viewTemplate(other.viewTemplate) {}

    std::string viewTemplate = "Templates/Quest/Select/SupporterInfoView";
    FIELDS(viewTemplate)

    SupporterDelegate selectButtonClickDelegate, infoButtonClickDelegate;

    // Call it after Awake, since the widgets it fills are bound there.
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
    // Empty until Awake has instantiated the template.
    SupporterInfoView view;
    // Shared with the caller, not cloned; the plate's texts are written when it is set and do not
    // follow later changes to the object.
    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo;
};
