/*
 * Declares a component that shows supporters as plates and reports select, info and back clicks
 * through delegates its owner sets. The two template paths are its listed fields; the view is
 * bound at run time.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "quest/select/QuestSelectParts.h"
#include "quest/select/SupporterInfoViewController.h"
#include "ui/UIBehaviour.h"

// The scroll list of supporter plates, in the order the server gave.
class SupporterSelectController : public UIBehaviour {
    ENGINE_COMPONENT(SupporterSelectController)
public:
    using SupporterDelegate = SupporterInfoViewController::SupporterDelegate;

    SupporterSelectController() = default;
    // Beyond the base, only the template paths are copied. The delegates start empty and the view
    // unbound, so a copy needs its own Awake and its own delegates.
    SupporterSelectController(const SupporterSelectController& other)
        : UIBehaviour(other),
          viewTemplate(other.viewTemplate),
          supporterInfoPlateTemplate(other.supporterInfoPlateTemplate) {}

    std::string viewTemplate = "Templates/Quest/Select/SupporterSelectView";
    std::string supporterInfoPlateTemplate = "Templates/Quest/Select/SupporterInfoPlate";
    FIELDS(viewTemplate, supporterInfoPlateTemplate)

    SupporterDelegate supporterSelectButtonClickDelegate, supporterInfoButtonClickDelegate;
    ButtonClickDelegate backButtonClickDelegate;

    void SetSupporterInfoList(const std::vector<std::shared_ptr<PlayerQuestSupporterInfo>>& list);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);
    void OnBackButtonClick();

    // Non-owning pointers, collected anew at each call; they are valid only while the plate
    // objects live, so do not store them.
    std::vector<SupporterInfoViewController*> Plates() const;
    const quest_select::QuestSelectView& View() const { return view; }

protected:
    void Awake() override;

private:
    quest_select::QuestSelectView view;
};
