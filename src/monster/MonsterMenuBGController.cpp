/*
 * Creates a header view from a template and passes title, icon, captions, button states,
 * difficulty marks and animations on to it. The controller keeps the two click delegates, while
 * everything visible lives in the view. Without a view the setters do nothing, the queries answer
 * false or -1, and Open and Close report their end at once. Awake and OnDestroy pair the
 * registration with the back-key service.
 */
#include "monster/MonsterMenuBGController.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "ui/BackBtnMgr.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void MonsterMenuBGController::Awake() {
    RegisterUIComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(prefView, transform()))
        view = copy->GetComponent<MonsterMenuBGView>();
    if (MonsterMenuBGView* v = view.Get()) {
        // The listener is given the delegate member, not its present value, because SetInfo fills
        // the delegates in only after Awake.
        UIUtil::SetButtonClickListener(v->backButton.Get(),
                                       DelegateCall(this, &MonsterMenuBGController::backButtonDelegate));
        UIUtil::SetButtonClickListener(v->sortButton.Get(),
                                       DelegateCall(this, &MonsterMenuBGController::sortButtonDelegate));
    }
    // Registered even when no view could be made; OnDestroy must undo it so that the service keeps
    // no pointer to a destroyed header.
    BackBtnMgr::AddMonsterMenuBGController(this);
}

void MonsterMenuBGController::OnDestroy() {
    BackBtnMgr::RemoveMonsterMenuBGController(this);
}

void MonsterMenuBGController::SetInfo(eMonsterMenuBGIconType iconType, const std::string& title,
                                      ButtonClickDelegate backDelegate, ButtonClickDelegate sortDelegate,
                                      const std::string& sortButtonCaption_1,
                                      const std::string& sortButtonCaption_2) {
    SetIconType(iconType);
    SetTitle(title);
    backButtonDelegate = std::move(backDelegate);
    sortButtonDelegate = std::move(sortDelegate);
    // Tests the member, since the parameter has just been moved from. The first caption decides: a
    // delegate with captions "" and "B" still hides the sort button, "A" and "" give one line, "A"
    // and "B" give two.
    if (!sortButtonDelegate || sortButtonCaption_1.empty())
        SetSortButtonCaption("");
    else if (!sortButtonCaption_2.empty())
        SetSortButtonCaption(sortButtonCaption_1, sortButtonCaption_2);
    else
        SetSortButtonCaption(sortButtonCaption_1);
}

void MonsterMenuBGController::SetIconType(eMonsterMenuBGIconType iconType) {
    MonsterMenuBGView* v = view.Get();
    const size_t i = static_cast<size_t>(iconType);
    // An icon type beyond the sprite list keeps the sprite already shown. With five sprites the
    // last valid type is List, 4.
    if (v && v->iconImage && i < v->iconSpriteList.size()) v->iconImage->sprite = v->iconSpriteList[i];
}

void MonsterMenuBGController::SetTitle(const std::string& title) {
    MonsterMenuBGView* v = view.Get();
    if (v && v->titleText) v->titleText->text = title;
}

void MonsterMenuBGController::SetSortButtonCaption(const std::string& text) {
    engine::Log::Trace("SetSortButtonCaption : " + text);
    MonsterMenuBGView* v = view.Get();
    if (!v) return;
    if (v->sortButtonText1) v->sortButtonText1->text = text;
    // Undoes an earlier two-line caption, whose second line would otherwise stay on the button.
    if (v->sortButtonText2) {
        v->sortButtonText2->text.clear();
        v->sortButtonText2->gameObject()->SetActive(false);
    }
    SetSortButtonVisible(!text.empty());
}

void MonsterMenuBGController::SetSortButtonCaption(const std::string& text_1, const std::string& text_2) {
    MonsterMenuBGView* v = view.Get();
    if (!v) return;
    if (v->sortButtonText1) v->sortButtonText1->text = text_1;
    if (v->sortButtonText2) {
        v->sortButtonText2->text = text_2;
        v->sortButtonText2->gameObject()->SetActive(true);
    }
    SetSortButtonVisible(!text_1.empty() || !text_2.empty());
}

// Switches the whole button object, and both caption setters end here, so a later caption change
// overrides a visibility set by hand.
void MonsterMenuBGController::SetSortButtonVisible(bool visible) {
    MonsterMenuBGView* v = view.Get();
    if (v && v->sortButton) v->sortButton->gameObject()->SetActive(visible);
}

void MonsterMenuBGController::SetBackButtonVisible(bool visible) {
    MonsterMenuBGView* v = view.Get();
    if (v && v->backButton) v->backButton->gameObject()->SetActive(visible);
}

bool MonsterMenuBGController::IsSortButtonVisible() const {
    MonsterMenuBGView* v = view.Get();
    return v && v->sortButton && v->sortButton->gameObject()->activeSelf();
}

// Changes only whether the button reacts; it stays on screen, unlike with SetBackButtonVisible.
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
    // With nothing to play, the callback runs straight away, so a caller that waits for the end
    // still goes on.
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator, v->openAnimatorStateName, std::move(onAnimationEnd)));
}

// Only plays the closing animation; the header object is not destroyed here, so that is left to
// the caller.
void MonsterMenuBGController::Close(std::function<void()> onCloseAnimaionEnd) {
    MonsterMenuBGView* v = view.Get();
    if (!v || !v->animator) {
        if (onCloseAnimaionEnd) onCloseAnimaionEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, v->closeAnimatorStateName,
                                                 std::move(onCloseAnimaionEnd)));
}

void MonsterMenuBGController::ShowDifficulty(int difficulty) {
    MonsterMenuBGView* v = view.Get();
    if (!v) return;
    // Visits every mark, so the one shown before goes off in the same pass. Difficulty 1 with
    // three marks gives off, on, off. Difficulty -1 matches no index, and a fourth mark stays off
    // because of the limit of 3.
    for (size_t i = 0; i < v->difficultyImageList.size(); ++i)
        if (engine::Image* mark = v->difficultyImageList[i].Get())
            mark->gameObject()->SetActive(i < 3 && static_cast<int>(i) == difficulty);
}

void MonsterMenuBGController::HideDifficulty() {
    MonsterMenuBGView* v = view.Get();
    if (!v) return;
    for (const auto& ref : v->difficultyImageList)
        if (engine::Image* mark = ref.Get()) mark->gameObject()->SetActive(false);
}

int MonsterMenuBGController::ShownDifficulty() const {
    const MonsterMenuBGView* v = view.Get();
    if (!v) return -1;
    // Reads the answer back from the marks themselves, so no separate value has to be kept in
    // step; the lowest active index wins.
    for (size_t i = 0; i < v->difficultyImageList.size(); ++i)
        if (const engine::Image* mark = v->difficultyImageList[i].Get();
            mark && mark->gameObject()->activeSelf())
            return static_cast<int>(i);
    return -1;
}
