/*
 * Builds, closes and destroys the rows of a product list screen, and opens the shared message
 * window over it. Nothing is kept here: the caller passes in the view and the row refs, Build
 * fills them and Destroy empties them. Rows are held as refs, so the functions that walk them
 * fetch each one again and skip those already gone.
 */
#include "shop/ShopListRows.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "shop/ItemShopListController.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

namespace shop_rows {

void Build(engine::Transform* parent, const std::string& viewTemplate, const std::string& rowTemplate,
           size_t count, engine::Ref<ShopListView>& view, Rows& rows) {
    if (engine::GameObject* go = engine::Template::Instantiate(viewTemplate, parent))
        view = go->GetComponent<ShopListView>();
    ShopListView* v = view.Get();
    // Without a view or a scroll rect the rows are still made, directly under parent.
    ScrollRectSeparator* scroll = v ? v->scrollRect.Get() : nullptr;
    if (scroll) {
        scroll->Init(static_cast<int>(count), 1, engine::Vector2(0, v->infoPlateInterval),
                     {0, 0, v->infoPlateTopY, 0});
        // Clears the content before the loop below fills it; done later, it would take the new
        // rows away too.
        scroll->RemoveAllChildren();
    }
    rows.clear();
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* rowParent =
            scroll && scroll->content() ? static_cast<engine::Transform*>(scroll->content()) : parent;
        engine::GameObject* go = engine::Template::Instantiate(rowTemplate, rowParent);
        ItemShopListController* row = go ? go->GetComponent<ItemShopListController>() : nullptr;
        // A row that cannot be made is left out, so rows may end up shorter than count and callers
        // must check its size.
        if (!row) continue;
        if (scroll) scroll->Add(static_cast<int>(i), 0, row->rectTransform());
        row->Init();
        rows.emplace_back(row);
    }
}

void Destroy(engine::Ref<ShopListView>& view, Rows& rows) {
    for (const auto& ref : rows)
        if (ItemShopListController* row = ref.Get()) engine::Object::Destroy(row->gameObject());
    rows.clear();
    if (ShopListView* v = view.Get()) engine::Object::Destroy(v->gameObject());
    view = nullptr;
}

void Close(const Rows& rows, std::function<void()> onEnd) {
    std::vector<ItemShopListController*> live;
    for (const auto& ref : rows)
        if (ItemShopListController* row = ref.Get()) live.push_back(row);
    if (live.empty()) {
        if (onEnd) onEnd();
        return;
    }
    // Only the first live row carries onEnd, so it is not run once per row. With three refs and
    // the first one gone, live holds two rows and the second ref's row carries it.
    for (size_t i = 0; i < live.size(); ++i) live[i]->Close(i == 0 ? onEnd : nullptr);
}

bool ToggleDescription(const Rows& rows, bool showingDescription) {
    for (const auto& ref : rows)
        if (ItemShopListController* row = ref.Get()) {
            if (showingDescription)
                row->DispPrice();
            else
                row->DispDesc();
        }
    return !showingDescription;
}

ItemShopListController* At(const Rows& rows, size_t i) {
    return i < rows.size() ? rows[i].Get() : nullptr;
}

UICommonMessageWindow* MessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    if (!go) return nullptr;
    go->transform()->SetAsLastSibling();
    return go->GetComponent<UICommonMessageWindow>();
}

void ShowOK(const std::string& text, int size, std::function<void()> onOK) {
    UICommonMessageWindow* win = MessageWindow();
    if (!win) {
        if (onOK) onOK();
        return;
    }
    // onOK runs before the window closes and may do away with it, hence the ref checked again in
    // the callback.
    engine::Ref<UICommonMessageWindow> winRef(win);
    win->Open_OK(
        text, static_cast<UICommonMessageWindow::Size>(size),
        [winRef, onOK = std::move(onOK)] {
            if (onOK) onOK();
            if (UICommonMessageWindow* w = winRef.Get()) w->Close();
        },
        TextManager::GetText(AllText::CommonOK));
}

}  // namespace shop_rows
