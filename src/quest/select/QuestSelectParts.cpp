#include "quest/select/QuestSelectParts.h"

#include "engine/core/GameObject.h"
#include "monster/DoravazUzuroViewParts.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace quest_select {

QuestSelectView QuestSelectView::Bind(engine::GameObject* root) {
    QuestSelectView v;
    if (!root) return v;
    v.scrollRect = party_view::Part<ScrollRectSeparator>(root, "scroll");
    v.leftButton = party_view::Part<engine::Button>(root, "leftButton");
    v.rightButton = party_view::Part<engine::Button>(root, "rightButton");
    return v;
}

UICommonMessageWindow* MakeCanvasWindow() {
    UICommonMessageWindow* win =
        UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
    if (win)
        if (engine::GameObject* canvas = UIController::GetUICanvas())
            win->transform()->SetParent(canvas->transform(), false);
    return win;
}

void ShowOK(const std::string& text, int size) {
    UICommonMessageWindow* win = MakeCanvasWindow();
    if (!win) return;
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(text, static_cast<UICommonMessageWindow::Size>(size), [ref] {
        if (UICommonMessageWindow* w = ref.Get()) {
            w->Close();
            engine::Object::Destroy(w->gameObject());
        }
    });
}

}  // namespace quest_select
