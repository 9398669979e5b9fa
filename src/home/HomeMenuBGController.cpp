/*
 * Makes the menu background from its template and plays its open and close animations. Awake
 * collects the view and its images; if there is no view, Open and Close still run their action.
 */
#include "home/HomeMenuBGController.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "ui/UIUtil.h"

void HomeMenuBGController::Awake() {
    engine::GameObject* copy = engine::Template::Instantiate(prefView, transform());
    if (!copy) return;
    view = copy->GetComponent<HomeMenuBGView>();
    std::vector<engine::Image*> images;
    copy->GetComponentsInChildren(images, true);
    imageList.assign(images.begin(), images.end());
}

void HomeMenuBGController::Play(const std::string& state, std::function<void()> onAnimationEnd) {
    HomeMenuBGView* v = view.Get();
    // With nothing to animate the action runs at once, so a caller waiting for the end is not left
    // hanging.
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(UIUtil::PlayAnimationAndWaitEnd(v->animator, state, std::move(onAnimationEnd)));
}

void HomeMenuBGController::Open(std::function<void()> onAnimationEnd) {
    // Without a view the empty name is never played, as Play returns first.
    Play(view ? view->openStateName : std::string(), std::move(onAnimationEnd));
}

void HomeMenuBGController::Close(std::function<void()> onAnimationEnd) {
    Play(view ? view->closeStateName : std::string(), std::move(onAnimationEnd));
}

void HomeMenuBGController::SetVisible(bool visible) {
    for (const auto& ref : imageList)
        if (engine::Image* image = ref.Get()) image->SetEnabled(visible);
}

bool HomeMenuBGController::IsVisible() const {
    // One enabled image is enough; an empty list counts as hidden.
    for (const auto& ref : imageList)
        if (const engine::Image* image = ref.Get(); image && image->IsEnabled()) return true;
    return false;
}
