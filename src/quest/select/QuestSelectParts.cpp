/*
 * Creates message windows on the UI canvas, and a simple notice built on them that removes itself
 * once confirmed.
 */
#include "quest/select/QuestSelectParts.h"

#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace quest_select {

UICommonMessageWindow* MakeCanvasWindow() {
    UICommonMessageWindow* win =
        UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
    // Without a canvas the window is still returned, just not parented.
    if (win)
        if (engine::GameObject* canvas = UIController::GetUICanvas())
            win->transform()->SetParent(canvas->transform(), false);
    return win;
}

void ShowOK(const std::string& text, int size) {
    UICommonMessageWindow* win = MakeCanvasWindow();
    if (!win) return;
    // The handler holds a Ref instead of the raw pointer, so if the window is gone before the
    // handler runs, Get yields null and nothing is touched.
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(text, static_cast<UICommonMessageWindow::Size>(size), [ref] {
        if (UICommonMessageWindow* w = ref.Get()) {
            w->Close();
            engine::Object::Destroy(w->gameObject());
        }
    });
}

}  // namespace quest_select
