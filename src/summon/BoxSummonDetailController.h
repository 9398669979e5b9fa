/*
 * Declares the component behind the box summon detail screen. Its owner assigns the callbacks,
 * passes the figures to SetBoxSummonInfo and then calls Open; button presses come back through the
 * callbacks.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "summon/BoxSummonDetailView.h"
#include "ui/UIBehaviour.h"

// The open box summon: banner, end, prizes left, the two draws with their prices, the reset, and
// the prize, event and rules pages.
class BoxSummonDetailController : public UIBehaviour {
    ENGINE_COMPONENT(BoxSummonDetailController)
public:
    BoxSummonDetailController() = default;
    // Copies prefView alone. The copy starts with no view, no callbacks and an id of -1, so it
    // does not unload a banner that the source still holds.
    BoxSummonDetailController(const BoxSummonDetailController& other)
        : UIBehaviour(other), prefView(other.prefView) {}

    std::string prefView = "Templates/Summon/BoxSummonDetailView";
    FIELDS(prefView)

    engine::Ref<BoxSummonDetailView> view;
    // Receives true for the multiple draw and false for the single one; a click is ignored while
    // this is unset.
    std::function<void(bool)> onSummon;
    ButtonClickDelegate onResetPrize;
    ButtonClickDelegate onShowEventDetail;
    ButtonClickDelegate onShowPrize;
    ButtonClickDelegate onOpenInfoWeb;

    void SetBoxSummonInfo(const std::string& imageURL, const engine::DateTime& endTime, int restPrizeNum,
                          int singleSummonPrice, int multipleSummonPrice, bool isMultipleSummonEnabled);
    void Open(std::function<void()> onAnimationEnd);
    void Close(std::function<void()> onAnimationEnd);

    // Gives -1 while no banner load is held.
    int ImageTextureID() const { return imageTextureID; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReleaseBanner();

    std::string imageURL;
    int imageTextureID = -1;
};
