/*
 * Declares the controller for a choice between an eleven-pack summon and a single one. Its
 * settings are two template paths and three root objects; the window view, the two button views
 * and the click delegates are runtime state. SetSummonInfo takes the master data for the choice,
 * and Open and Close each accept a callback for the end of their animation.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "summon/SummonMasterInfo.h"
#include "summon/SummonTypeSelectButtonView.h"
#include "ui/UIBehaviour.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

// The count choice: eleven at once or one, each with its price.
class SummonTypeSelectController : public UIBehaviour {
    ENGINE_COMPONENT(SummonTypeSelectController)
public:
    SummonTypeSelectController() = default;
    // Copies the five settings and leaves the views and delegates at their defaults, so a copy
    // doesn't share the source's buttons or listeners.
    SummonTypeSelectController(const SummonTypeSelectController& other)
        : UIBehaviour(other),
          prefWindow(other.prefWindow),
          prefButton(other.prefButton),
          windowRoot(other.windowRoot),
          elevenPackSummonSelectButtonRoot(other.elevenPackSummonSelectButtonRoot),
          singleSummonSelectButtonRoot(other.singleSummonSelectButtonRoot) {}

    std::string prefWindow = "Templates/UI/WindowAView";
    std::string prefButton = "Templates/Summon/SummonTypeSelectButton";
    engine::Ref<engine::GameObject> windowRoot;
    engine::Ref<engine::GameObject> elevenPackSummonSelectButtonRoot;
    engine::Ref<engine::GameObject> singleSummonSelectButtonRoot;

    // Names the same five members as the copy constructor; a new setting has to go in both, or a
    // copy falls back to its default value.
    FIELDS(prefWindow, prefButton, windowRoot, elevenPackSummonSelectButtonRoot, singleSummonSelectButtonRoot)

    engine::Ref<WindowAView> windowAView;
    engine::Ref<SummonTypeSelectButtonView> elevenPackSummonSelectView;
    engine::Ref<SummonTypeSelectButtonView> singleSummonSelectView;
    ButtonClickDelegate onElevenPackSummon;
    ButtonClickDelegate onNormalSummon;
    ButtonClickDelegate onClose;

    void SetSummonInfo(const SummonMasterInfo& summonMast);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

protected:
    void Awake() override;

private:
    void InitView();
};
