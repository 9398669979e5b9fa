/*
 * Drives the choice window: Awake builds the view from a template and wires its controls to the
 * public callbacks, and the Show methods switch between the gender, parts and name pages. Each
 * Show method first hides all three pages and then turns on its own. For a parts step,
 * SetPartsDataList fills the row and ShowPartsUI reveals it and marks the default. Without a view
 * the methods change nothing on screen, but Open and Close still report their end.
 */
#include "title/CharaMakeWindowController.h"

#include "title/CharaMakeController.h"
#include "title/CharaMakeTypeController.h"
#include "title/CharaMakeTypeView.h"
#include "title/CharaMakeView.h"
#include "title/CharaMakeViewPlayer.h"
#include "title/CharaMakeWindowView.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/UIUtil.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

// If the template yields no view, no control is wired and view stays empty, which the other
// methods test for.
void CharaMakeWindowController::Awake() {
    // This view keeps the template's own placement.
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    view = go ? go->GetComponent<CharaMakeWindowView>() : nullptr;
    CharaMakeWindowView* v = view.Get();
    if (!v) return;
    // The callbacks are read at the press, so the scene may change them between steps.
    UIUtil::SetButtonClickListener(v->nameDecideButton.Get(),
                                   engine::IfAlive(this, [](CharaMakeWindowController& s) {
                                       if (!s.onNameDecide) return;
                                       CharaMakeWindowView* view = s.view.Get();
                                       std::string typed;
                                       // The input field has priority; the plain text is read only
                                       // when the field is not set. With neither, the listener
                                       // gets an empty string.
                                       if (view && view->nameInputField)
                                           typed = view->nameInputField.Get()->text;
                                       else if (view && view->nameText)
                                           typed = view->nameText.Get()->text;
                                       s.onNameDecide(typed);
                                   }));
    UIUtil::SetButtonClickListener(v->partsDecideButton.Get(),
                                   DelegateCall(this, &CharaMakeWindowController::onPartsDecide));
    UIUtil::SetButtonClickListener(v->maleButton.Get(),
                                   DelegateCall(this, &CharaMakeWindowController::onMaleSelect));
    UIUtil::SetButtonClickListener(v->femaleButton.Get(),
                                   DelegateCall(this, &CharaMakeWindowController::onFemaleSelect));
    for (size_t i = 0; i < v->partsToggleList.size(); ++i) {
        // Each listener captures its own copy of the index, which is what onPartsSelect reports:
        // the third toggle gives 2.
        const int index = static_cast<int>(i);
        UIUtil::SetToggleListener(v->partsToggleList[i].Get(),
                                  engine::IfAlive(this, [index](CharaMakeWindowController& s, bool on) {
                                      // Only a change to on counts as a choice; a toggle that
                                      // reports going off is ignored.
                                      if (on && s.onPartsSelect) s.onPartsSelect(index);
                                  }));
    }
    for (auto& back : v->backButtonList)
        UIUtil::SetButtonClickListener(back.Get(), DelegateCall(this, &CharaMakeWindowController::onBack));
}

void CharaMakeWindowController::Open(std::function<void()> onAnimationEnd) {
    CharaMakeWindowView* v = view.Get();
    CharaMakeViewPlayer::Play(*this, v ? v->animator.Get() : nullptr, v ? v->openAnimatorStateName : "",
                              std::move(onAnimationEnd));
}

void CharaMakeWindowController::Close(std::function<void()> onAnimationEnd) {
    CharaMakeWindowView* v = view.Get();
    CharaMakeViewPlayer::Play(*this, v ? v->animator.Get() : nullptr, v ? v->closeAnimatorStateName : "",
                              std::move(onAnimationEnd));
}

void CharaMakeWindowController::SetTitle(const std::string& text) {
    if (auto* v = view.Get()) SetLabel(v->titleText, text);
}

void CharaMakeWindowController::HideAllUI() {
    if (auto* v = view.Get()) {
        SetActive(v->nameRoot, false);
        SetActive(v->genderRoot, false);
        SetActive(v->partsRoot, false);
    }
}

void CharaMakeWindowController::ShowGenderUI() {
    HideAllUI();
    if (auto* v = view.Get()) SetActive(v->genderRoot, true);
}

// Shows as many slots as there are entries: with 3 entries and 8 images, slots 0 to 2 are filled
// and 3 to 7 are hidden. Entries beyond the last image are dropped.
void CharaMakeWindowController::SetPartsDataList(const std::vector<PartsData>& list) {
    CharaMakeWindowView* v = view.Get();
    if (!v) return;
    for (size_t i = 0; i < v->partsImageList.size(); ++i) {
        const bool shown = i < list.size();
        // The toggle list may be shorter than the image list, so its bound is checked separately.
        if (i < v->partsToggleList.size())
            if (engine::Toggle* t = v->partsToggleList[i].Get()) t->gameObject()->SetActive(shown);
        engine::Image* image = v->partsImageList[i].Get();
        if (!image) continue;
        image->gameObject()->SetActive(shown);
        if (!shown) continue;
        // An entry without a picture keeps the sprite already on the image and changes only the
        // tint.
        if (list[i].iconSprite) image->sprite = list[i].iconSprite;
        image->color = list[i].iconColor;
    }
}

// Marks the default without notifying, so onPartsSelect is not called; a caller that needs the
// default applied has to do that itself.
void CharaMakeWindowController::ShowPartsUI(int defaultIndex) {
    HideAllUI();
    CharaMakeWindowView* v = view.Get();
    if (!v) return;
    SetActive(v->partsRoot, true);
    // An index outside the row, such as -1 or 5 with five toggles, leaves the page visible and the
    // marks as they were.
    if (defaultIndex < 0 || static_cast<size_t>(defaultIndex) >= v->partsToggleList.size()) return;
    // The row is one group: turning one on turns the others off without a report of theirs.
    for (size_t i = 0; i < v->partsToggleList.size(); ++i)
        if (engine::Toggle* t = v->partsToggleList[i].Get())
            t->SetIsOnWithoutNotify(static_cast<int>(i) == defaultIndex);
}

void CharaMakeWindowController::ShowNameUI() {
    HideAllUI();
    CharaMakeWindowView* v = view.Get();
    if (!v) return;
    SetActive(v->nameRoot, true);
    // The number put into the text is fixed here and is not read from the input field's
    // characterLimit.
    SetLabel(v->nameCautionText, engine::Format(TextManager::GetText("CharaMakeNameCaution"), 8));
}

// The length is not stored, so a call made before the view exists has no effect later.
void CharaMakeWindowController::SetNameTextLength(int length) {
    if (auto* v = view.Get())
        if (engine::InputField* f = v->nameInputField.Get()) f->characterLimit = length;
}
