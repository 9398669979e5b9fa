/*
 * Runs a yes and no dialog that shows an experience value and a price. Awake makes the view and
 * binds its buttons to the onYes and onNo fields, Open fills those fields and plays the opening
 * state, and Close plays the closing state. The completion callback is passed on to the animation
 * helper, or called directly when there is no view.
 */
#include "monster/MonsterMessageDialogGController.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterScreenParts.h"
#include "ui/UIUtil.h"

void MonsterMessageDialogGController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    view = go ? go->GetComponent<MonsterMessageDialogGView>() : nullptr;
    MonsterMessageDialogGView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(v->yesButton.Get(),
                                   DelegateCall(this, &MonsterMessageDialogGController::onYes));
    UIUtil::SetButtonClickListener(v->noButton.Get(),
                                   DelegateCall(this, &MonsterMessageDialogGController::onNo));
}

void MonsterMessageDialogGController::Open(Action yes, Action no, Action onAnimationEnd) {
    // Both callbacks are replaced on each Open, so an empty argument also clears the one from the
    // time before.
    onYes = std::move(yes);
    onNo = std::move(no);
    MonsterMessageDialogGView* v = view.Get();
    if (!v) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    monster_parts::PlayThen(*this, v->animator, v->openAnimatorStateName, std::move(onAnimationEnd));
}

void MonsterMessageDialogGController::Close(Action onAnimationEnd) {
    MonsterMessageDialogGView* v = view.Get();
    if (!v) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    monster_parts::PlayThen(*this, v->animator, v->closeAnimatorStateName, std::move(onAnimationEnd));
}

void MonsterMessageDialogGController::SetExp(int exp) {
    if (MonsterMessageDialogGView* v = view.Get()) monster_parts::SetText(v->expText, std::to_string(exp));
}

void MonsterMessageDialogGController::SetPrice(int price) {
    // The number is put into a format looked up by text key, so the wording around the price can
    // change without touching this code.
    if (MonsterMessageDialogGView* v = view.Get())
        monster_parts::SetText(
            v->priceMessageText,
            engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionDialogMessageFormat), price));
}
