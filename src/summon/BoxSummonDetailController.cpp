/*
 * Drives the box summon detail. Awake builds the view from a template and wires its buttons,
 * SetBoxSummonInfo writes the texts and requests the banner, and Update shows the banner once it
 * has loaded. These steps share imageTextureID, where -1 means that no load is held and another
 * value is a load that ReleaseBanner has to give back. The view is tested before use, so the
 * controller also runs when the template could not be made.
 */
#include "summon/BoxSummonDetailController.h"

#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/TextureLoadMgr.h"
#include "summon/SummonViewAnimation.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

using view_parts::Show;
using view_parts::Write;

// When the template yields no object or lacks a BoxSummonDetailView, view stays empty and no
// button is wired.
void BoxSummonDetailController::Awake() {
    if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
        view = go->GetComponent<BoxSummonDetailView>();
    BoxSummonDetailView* v = view.Get();
    if (!v) return;
    // onSummon is read at the click, not here, so the owner may assign it after Awake has run.
    // IfAlive drops a click that arrives once this controller is gone.
    auto draw = [this](bool multiple) {
        return engine::IfAlive(this, [multiple](BoxSummonDetailController& s) {
            if (s.onSummon) s.onSummon(multiple);
        });
    };
    UIUtil::SetButtonClickListener(v->eventDetailButton.Get(),
                                   DelegateCall(this, &BoxSummonDetailController::onShowEventDetail));
    UIUtil::SetButtonClickListener(v->singleSummonButtonView.decideButton.Get(), draw(false));
    UIUtil::SetButtonClickListener(v->multipleSummonButtonView.decideButton.Get(), draw(true));
    UIUtil::SetButtonClickListener(v->resetPrizeButton.Get(),
                                   DelegateCall(this, &BoxSummonDetailController::onResetPrize));
    UIUtil::SetButtonClickListener(v->showPrizeButton.Get(),
                                   DelegateCall(this, &BoxSummonDetailController::onShowPrize));
    UIUtil::SetButtonClickListener(v->openInfoWebButton.Get(),
                                   DelegateCall(this, &BoxSummonDetailController::onOpenInfoWeb));
}

void BoxSummonDetailController::SetBoxSummonInfo(const std::string& url, const engine::DateTime& endTime,
                                                 int restPrizeNum, int singleSummonPrice,
                                                 int multipleSummonPrice, bool isMultipleSummonEnabled) {
    imageURL = url;
    if (BoxSummonDetailView* v = view.Get()) {
        Write(v->eventEndTimeText, engine::Format(TextManager::GetText(AllText::BoxSummonDetailEventDate),
                                                  endTime.Year(), endTime.Month(), endTime.Day(),
                                                  endTime.Hour(), endTime.Minute(), endTime.Second()));
        Write(v->restPrizeNumText,
              engine::Format(TextManager::GetText(AllText::BoxSummonDetailRestPrizeNumFormat), restPrizeNum));
        const std::string& rm = TextManager::GetText(AllText::CommonRMFormat);
        Write(v->singleSummonButtonView.priceText, engine::Format(rm, singleSummonPrice));
        Write(v->multipleSummonButtonView.priceText, engine::Format(rm, multipleSummonPrice));
        if (engine::Button* multiple = v->multipleSummonButtonView.decideButton.Get())
            multiple->interactable = isMultipleSummonEnabled;
    }
    // Has to come before LoadReq overwrites imageTextureID: the earlier id would be lost and its
    // load never unloaded.
    ReleaseBanner();
    imageTextureID = TextureLoadMgr::LoadReq(imageURL);
    // Update takes an active image as already shown, so an image left active would never get the
    // new sprite. ReleaseBanner returns early on the first call, when the id is still -1, and
    // hides nothing then.
    if (view) Show(view->eventImage, false);
}

// Resetting the id to -1 makes a second call do nothing, so a load is unloaded once even if a
// release is followed by OnDestroy.
void BoxSummonDetailController::ReleaseBanner() {
    if (imageTextureID == -1) return;
    TextureLoadMgr::Unload(imageTextureID, true);
    imageTextureID = -1;
    if (view) Show(view->eventImage, false);
}

// The banner goes with the screen: nothing else holds its load.
void BoxSummonDetailController::OnDestroy() {
    ReleaseBanner();
}

// Polls the pending load each frame. The image's own active flag serves as the done mark, so the
// sprite is assigned once per load and later frames leave at the first test.
void BoxSummonDetailController::Update() {
    BoxSummonDetailView* v = view.Get();
    if (!v || !v->eventImage || v->eventImage->gameObject()->activeSelf() || imageTextureID == -1) return;
    if (!TextureLoadMgr::isLoaded(imageTextureID)) return;
    v->eventImage->sprite = TextureLoadMgr::GetSprite(imageTextureID);
    Show(v->eventImage, true);
}

// Without a view this passes a null animator but still hands over onAnimationEnd, leaving
// PlayViewAnimation to deal with the callback.
void BoxSummonDetailController::Open(std::function<void()> onAnimationEnd) {
    BoxSummonDetailView* v = view.Get();
    summon_ui::PlayViewAnimation(*this, v ? v->animator : nullptr, v ? v->openStateName : "",
                                 std::move(onAnimationEnd));
}

void BoxSummonDetailController::Close(std::function<void()> onAnimationEnd) {
    BoxSummonDetailView* v = view.Get();
    summon_ui::PlayViewAnimation(*this, v ? v->animator : nullptr, v ? v->closeStateName : "",
                                 std::move(onAnimationEnd));
}
