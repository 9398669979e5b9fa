#include "home/HomeMapViewController.h"

#include "backup/LocalBackup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

void HomeMapViewController::Init(const AreaWorldMasterInfo& worldMast,
                                 std::vector<MasterRef<AreaMasterInfo>> areas, int area) {
    areaMastList = std::move(areas);
    areaID = area;
    LocalBackup::HomeFile.WorldID = worldMast.worldID;
    LocalBackup::HomeFile.AreaID = areaID;
    LocalBackup::Save();
    InitWorldMap(worldMast.worldID);
    InitAreaMarker();
}

void HomeMapViewController::InitWorldMap(int worldID) {
    if (HomeMapView* old = mapView.Get()) engine::Object::Destroy(old->gameObject());
    mapView = UIFactory::Instance()->MakeHomeMapView(worldID);
    if (HomeMapView* view = mapView.Get()) {
        engine::Transform* parent = guiRoot ? guiRoot->transform() : transform();
        view->transform()->SetParent(parent, false);
    }
}

void HomeMapViewController::InitAreaMarker() {
    HomeMapView* view = mapView.Get();
    if (!view) return;
    for (size_t i = 0; i < areaMastList.size() && i < view->areaViewList.size(); ++i) {
        const auto& area = areaMastList[i];
        HomeMapView::AreaView& marker = view->areaViewList[i];
        if (!area) continue;
        if (auto* text = marker.nameText.Get()) text->text = area->areaName;
        if (auto* icon = marker.newIconRoot.Get()) icon->SetActive(false);
        engine::Ref<HomeMapViewController> self(this);
        MasterRef<AreaMasterInfo> chosen = area;
        UIUtil::SetButtonClickListener(marker.selectButton.Get(), [self, chosen] {
            if (HomeMapViewController* s = self.Get()) s->OnAreaSelect(*chosen);
        });
    }
}

HomeMapView::AreaView* HomeMapViewController::GetAreaView(int id) {
    HomeMapView* view = mapView.Get();
    if (!view) return nullptr;
    for (size_t i = 0; i < areaMastList.size(); ++i)
        if (areaMastList[i] && areaMastList[i]->areaID == id)
            return i < view->areaViewList.size() ? &view->areaViewList[i] : nullptr;
    return nullptr;
}

void HomeMapViewController::SetAreaMarkerActive(int id, bool active) {
    if (HomeMapView::AreaView* v = GetAreaView(id))
        if (engine::GameObject* root = v->root.Get()) root->SetActive(active);
}

void HomeMapViewController::SetIsNewArea(int id, bool isNew) {
    HomeMapView::AreaView* v = GetAreaView(id);
    if (!v) return;
    if (engine::GameObject* icon = v->newIconRoot.Get()) icon->SetActive(isNew);
    if (engine::GameObject* effect = v->newIconEffect.Get()) effect->SetActive(isNew);
}

void HomeMapViewController::ForceMoveScrollRect(engine::Vector2 position) {
    HomeMapView* view = mapView.Get();
    engine::ScrollRect* scroll = view ? view->scrollRect.Get() : nullptr;
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    // Only along the directions the view scrolls in; a fixed direction stays where the layout has it.
    const engine::Vector3 scale = content->localScale();
    if (scroll->horizontal) content->anchoredPosition.x = -position.x * scale.x;
    if (scroll->vertical) content->anchoredPosition.y = -position.y * scale.y;
}

void HomeMapViewController::DestroyMap() {
    if (HomeMapView* view = mapView.Get()) engine::Object::Destroy(view->gameObject());
    mapView = nullptr;
}

void HomeMapViewController::OnAreaSelect(const AreaMasterInfo& areaMast) {
    if (areaMast.areaID == areaID) {
        if (areaSelectDelegate) areaSelectDelegate(areaMast);
        return;
    }
    areaID = areaMast.areaID;
    LocalBackup::HomeFile.AreaID = areaID;
    LocalBackup::Save();
    HomeMapView::AreaView* v = GetAreaView(areaID);
    engine::Ref<engine::Button> button = v ? v->selectButton : engine::Ref<engine::Button>();
    if (engine::Button* b = button.Get()) b->interactable = false;
    AreaMasterInfo chosen = areaMast;
    Invoke("AreaSelect", SELECT_DELAY_SEC, [this, button, chosen] {
        if (engine::Button* b = button.Get()) b->interactable = true;
        if (areaSelectDelegate) areaSelectDelegate(chosen);
    });
}
