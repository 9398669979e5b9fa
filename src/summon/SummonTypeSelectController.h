#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "summon/SummonMasterInfo.h"
#include "ui/UIBehaviour.h"
#include "ui/WindowViews.h"

// One of the two count buttons of the type select.
class SummonTypeSelectButtonView : public engine::Behaviour {
    ENGINE_COMPONENT(SummonTypeSelectButtonView)
public:
    SummonTypeSelectButtonView() = default;
    SummonTypeSelectButtonView(const SummonTypeSelectButtonView&) = default;

    engine::Ref<engine::Image> elevenPackBGImage;
    engine::Ref<engine::Image> singleBGImage;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> elevenPackButtonCaptionImage;
    engine::Ref<engine::Text> priceText;

    FIELDS(elevenPackBGImage, singleBGImage, descriptionText, selectButton, elevenPackButtonCaptionImage,
           priceText)
};

// The count choice: eleven at once or one, each with its price.
class SummonTypeSelectController : public UIBehaviour {
    ENGINE_COMPONENT(SummonTypeSelectController)
public:
    SummonTypeSelectController() = default;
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
