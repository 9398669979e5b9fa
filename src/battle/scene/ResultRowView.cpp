/*
 * Looks up the named parts of a result row's view and gives the rows small helpers to change them.
 * A failed lookup yields null, which the helpers accept, so a template may leave parts out.
 */
#include "battle/scene/ResultRowView.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"

namespace result_row {

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void SetText(engine::Text* t, const std::string& text) {
    if (t) t->text = text;
}

std::string TextOrEmpty(engine::Text* t) {
    return t ? t->text : std::string();
}

// Draws a bar by scaling its width: 0.25 gives a quarter of the full width. The value is used as
// it comes, so the caller keeps it between 0 and 1.
void SetFill(engine::Image* img, float fill) {
    if (img) img->transform()->SetLocalScale(engine::Vector3(fill, 1.0f, 1.0f));
}

}  // namespace result_row

// Searched anew on each call and null when the view has no animator, which Open and Close check
// for.
engine::Animator* ResultRowView::animator() const {
    return gameObject()->GetComponentInChildren<engine::Animator>(true);
}

engine::GameObject* ResultRowView::Find(std::string_view name) const {
    return Util::FindChild(gameObject(), name);
}

engine::Text* ResultRowView::TextOf(std::string_view name) const {
    engine::GameObject* o = Find(name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ResultRowView::ImageOf(std::string_view name) const {
    engine::GameObject* o = Find(name);
    return o ? o->GetComponent<engine::Image>() : nullptr;
}
