#include "monster/MonsterMenuBGController.h"

#include "engine/assets/Template.h"
#include "ui/BackBtnMgr.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void MonsterMenuBGController::Awake() {
    RegisterUIComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<MonsterMenuBGView>();
    if (MonsterMenuBGView* v = view.Get()) {
        UIUtil::SetButtonClickListener(v->backButton.Get(),
                                       DelegateCall(this, &MonsterMenuBGController::backButtonDelegate));
        UIUtil::SetButtonClickListener(v->sortButton.Get(),
                                       DelegateCall(this, &MonsterMenuBGController::sortButtonDelegate));
    }
    BackBtnMgr::AddMonsterMenuBGController(this);
}

void MonsterMenuBGController::OnDestroy() {
    BackBtnMgr::RemoveMonsterMenuBGController(this);
}

void MonsterMenuBGController::SetInfo(eMonsterMenuBGIconType iconType, const std::string& title,
                                      ButtonClickDelegate backDelegate, ButtonClickDelegate sortDelegate,
                                      const std::string& sortButtonCaption_1,
                                      const std::string& sortButtonCaption_2) {
    backButtonDelegate = std::move(backDelegate);
    sortButtonDelegate = std::move(sortDelegate);
    MonsterMenuBGView* v = view.Get();
    if (!v) return;
    if (v->titleText) v->titleText->text = title;
    const size_t i = static_cast<size_t>(iconType);
    if (v->iconImage && i < v->iconSpriteList.size()) v->iconImage->sprite = v->iconSpriteList[i];
    if (v->sortButton) v->sortButton->gameObject()->SetActive(static_cast<bool>(sortButtonDelegate));
    if (v->sortButtonText1) v->sortButtonText1->text = sortButtonCaption_1;
    if (v->sortButtonText2) v->sortButtonText2->text = sortButtonCaption_2;
}

void MonsterMenuBGController::SetBackButtonEnabled(bool enabled) {
    MonsterMenuBGView* v = view.Get();
    if (v && v->backButton) v->backButton->interactable = enabled;
}

bool MonsterMenuBGController::IsBackButtonEnabled() const {
    MonsterMenuBGView* v = view.Get();
    return v && v->backButton && v->backButton->interactable;
}

void MonsterMenuBGController::Open(std::function<void()> onAnimationEnd) {
    MonsterMenuBGView* v = view.Get();
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, std::move(onAnimationEnd)));
}

void MonsterMenuBGController::Close(std::function<void()> onCloseAnimaionEnd) {
    MonsterMenuBGView* v = view.Get();
    if (!v || !v->animator) {
        if (onCloseAnimaionEnd) onCloseAnimaionEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName,
                                                 std::move(onCloseAnimaionEnd)));
}
