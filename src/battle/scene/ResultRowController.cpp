/*
 * Builds the object tree of a result row and plays its opening and closing animations. The row
 * object is the parent and the view instantiated from the template its child, so moving the row
 * moves the view.
 */
#include "battle/scene/ResultRowController.h"

#include "engine/assets/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIUtil.h"

engine::GameObject* MakeResultRowObject(const std::string& viewTemplate, engine::Transform* parent,
                                        engine::Vector3 localPos, engine::Ref<ResultRowView>& view) {
    engine::GameObject* obj = engine::GameObject::Create("ResultRow", parent);
    obj->AddComponent<engine::RectTransform>()->sizeDelta = {0, 0};
    obj->transform()->SetLocalPosition(localPos);
    // If the template gives no object, the bare row is still returned and its controller works
    // without a view.
    if (engine::GameObject* v = engine::Template::Instantiate(viewTemplate, obj->transform(), false))
        view = v->AddComponent<ResultRowView>();
    return obj;
}

void ResultRowController::Open(std::function<void()> onAnimationEnd) {
    ResultRowView* v = m_View.Get();
    // With nothing to play, the callback runs at once, before Open returns, so a caller waiting
    // for it is not left hanging.
    if (!v || !v->animator()) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator(), v->openAnimatorStateName, std::move(onAnimationEnd)));
}

void ResultRowController::Close(std::function<void()> onAnimationEnd) {
    ResultRowView* v = m_View.Get();
    // Same rule as in Open: the callback runs even without an animation.
    if (!v || !v->animator()) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    StartRoutine(
        UIUtil::PlayAnimationAndWaitEnd(v->animator(), v->closeAnimatorStateName, std::move(onAnimationEnd)));
}
