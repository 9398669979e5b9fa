/*
 * Builds the window where the player chooses between eleven summons and one, and fills in the
 * prices. Waking creates the window and both buttons and connects their clicks to the controller's
 * delegates. SetSummonInfo then writes the texts, so it has to come after Awake; before that the
 * button views are empty and it writes nothing.
 */
#include "summon/SummonTypeSelectController.h"

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "summon/SummonDataManager.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

using view_parts::Show;
using view_parts::Write;

namespace {

// Lets a layout leave out a root: the part is then placed under the fallback transform.
engine::Transform* RootOr(const engine::Ref<engine::GameObject>& root, engine::Transform* fallback) {
    return root ? root->transform() : fallback;
}

// Returns null if the template cannot be created or has no button view, and the callers check for
// that before wiring or writing.
SummonTypeSelectButtonView* MakeButton(const std::string& path, engine::Transform* parent, bool elevenPack) {
    engine::GameObject* go = engine::Template::Instantiate(path, parent);
    SummonTypeSelectButtonView* v = go ? go->GetComponent<SummonTypeSelectButtonView>() : nullptr;
    if (!v) return nullptr;
    // These three are set both ways, so the result does not depend on what the template left
    // visible.
    Show(v->elevenPackBGImage, elevenPack);
    Show(v->elevenPackButtonCaptionImage, elevenPack);
    Show(v->singleBGImage, !elevenPack);
    return v;
}

int PriceOf(int summonShopID, int summonCount) {
    const auto row = SummonDataManager::Instance()->GetSummonPriceMasterInfo(summonShopID, summonCount);
    // A missing price row gives 0, which the texts then show as the price.
    return row ? row->price : 0;
}

}  // namespace

void SummonTypeSelectController::Awake() {
    InitView();
}

void SummonTypeSelectController::InitView() {
    if (engine::GameObject* go = engine::Template::Instantiate(prefWindow, RootOr(windowRoot, transform())))
        windowAView = go->GetComponent<WindowAView>();
    elevenPackSummonSelectView =
        MakeButton(prefButton, RootOr(elevenPackSummonSelectButtonRoot, transform()), true);
    singleSummonSelectView = MakeButton(prefButton, RootOr(singleSummonSelectButtonRoot, transform()), false);
    if (SummonTypeSelectButtonView* v = elevenPackSummonSelectView.Get())
        UIUtil::SetButtonClickListener(v->selectButton.Get(),
                                       DelegateCall(this, &SummonTypeSelectController::onElevenPackSummon));
    if (SummonTypeSelectButtonView* v = singleSummonSelectView.Get())
        UIUtil::SetButtonClickListener(v->selectButton.Get(),
                                       DelegateCall(this, &SummonTypeSelectController::onNormalSummon));
    if (WindowAView* w = windowAView.Get()) {
        UIUtil::SetButtonClickListener(w->closeButton.Get(),
                                       DelegateCall(this, &SummonTypeSelectController::onClose));
        // The window template is a general one with a scroll area; this screen places its two
        // buttons outside it, so bar and area are hidden.
        Show(w->scrollBar, false);
        Show(w->scrollRect, false);
    }
}

void SummonTypeSelectController::SetSummonInfo(const SummonMasterInfo& summonMast) {
    const std::string& rm = TextManager::GetText(AllText::CommonRMFormat);
    // The counts 11 and 1 are lookup keys and must match the summon counts in the price rows. Each
    // is looked up on its own, so the eleven-pack price is not derived from the single one.
    const int eleven = PriceOf(summonMast.summonShopID, 11);
    const int single = PriceOf(summonMast.summonShopID, 1);
    if (SummonTypeSelectButtonView* v = elevenPackSummonSelectView.Get()) {
        // The eleven-pack price appears twice, in the description and in the price text, and both
        // use the same value. The single description is a fixed text without a price.
        Write(v->descriptionText,
              engine::Format(TextManager::GetText(AllText::HomeSummonElevenPackSummonDescriptionFormat),
                             eleven));
        Write(v->priceText, engine::Format(rm, eleven));
    }
    if (SummonTypeSelectButtonView* v = singleSummonSelectView.Get()) {
        Write(v->descriptionText, TextManager::GetText(AllText::HomeSummonSingleSummonDescription));
        Write(v->priceText, engine::Format(rm, single));
    }
}

void SummonTypeSelectController::Open(std::function<void()> onAnimationEnd) {
    // There is no animation, so the callback runs before Open returns, and a caller must have its
    // state ready by then. Calling an empty std::function would throw, hence the check.
    if (onAnimationEnd) onAnimationEnd();
}

void SummonTypeSelectController::Close(std::function<void()> onAnimationEnd) {
    if (onAnimationEnd) onAnimationEnd();
}
