/*
 * Builds the map of a world, puts the avatar at the selected area's marker and handles taps on the
 * markers. Init stores the area list and the selection first, then makes the map view, because the
 * markers and the avatar's scroll listener both need it. Areas and markers are paired by index, so
 * GetAreaView is the way from an area id to its marker. LateUpdate and the scroll listener place
 * the avatar again and again, which keeps it with the marker as the content moves. A tap on
 * another area changes areaID, and the next LateUpdate sends the avatar there.
 */
#include "home/HomeMapViewController.h"

#include "backup/LocalBackup.h"
#include "data/PlayerDataManager.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerViewController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

namespace {

// The outermost canvas above `t`, or none.
engine::Canvas* RootCanvasOf(engine::Transform* t) {
    engine::Canvas* root = nullptr;
    // Each active canvas found replaces the one before, so the highest wins; `t` itself counts
    // too.
    for (; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::Canvas>(); c && c->IsActiveAndEnabled()) root = c;
    return root;
}

void SetLayerRecursively(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (const auto& child : go->Children()) SetLayerRecursively(child.get(), layer);
}

}  // namespace

void HomeMapViewController::Init(const AreaWorldMasterInfo& worldMast,
                                 std::vector<MasterRef<AreaMasterInfo>> areas, int area) {
    areaMastList = std::move(areas);
    areaID = area;
    // World and area are saved together here, so OnAreaSelect later has to write only the area.
    LocalBackup::HomeFile.WorldID = worldMast.worldID;
    LocalBackup::HomeFile.AreaID = areaID;
    LocalBackup::Save();
    InitWorldMap(worldMast.worldID);
    InitAreaMarker();
    InitPlayer();
    MovePlayerToAreaMarker(GetAreaView(areaID));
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
    // Stops at the shorter list: with five areas and four markers the fifth area gets none. An
    // empty entry is skipped but still uses up its index, so the pairing of the later ones holds.
    for (size_t i = 0; i < areaMastList.size() && i < view->areaViewList.size(); ++i) {
        const auto& area = areaMastList[i];
        HomeMapView::AreaView& marker = view->areaViewList[i];
        if (!area) continue;
        if (auto* text = marker.nameText.Get()) text->text = area->areaName;
        if (auto* icon = marker.newIconRoot.Get()) icon->SetActive(false);
        MasterRef<AreaMasterInfo> chosen = area;
        UIUtil::SetButtonClickListener(
            marker.selectButton.Get(),
            engine::IfAlive(this, [chosen](HomeMapViewController& s) { s.OnAreaSelect(*chosen); }));
    }
}

// The first area with the id decides, even if it has no marker: when it is at index 4 and there
// are four markers, the result is null. The pointer goes into areaViewList, so use it at once and
// don't keep it past a new map or DestroyMap.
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
    // The content moves against the wanted position, hence the minus: x = 200 at scale 1.5 gives
    // -300.
    if (scroll->horizontal) content->anchoredPosition.x = -position.x * scale.x;
    if (scroll->vertical) content->anchoredPosition.y = -position.y * scale.y;
}

void HomeMapViewController::InitPlayer() {
    // The avatar is made once and kept for later Init calls, so rotation and scale are set only
    // here, while its look is updated below each time.
    if (!player) {
        engine::GameObject* go = playerPrefab.empty() ? nullptr : engine::Template::Instantiate(playerPrefab);
        PlayerViewController* view = go ? go->GetComponent<PlayerViewController>() : nullptr;
        if (!view) {
            // A template without the view still gets a bare avatar.
            if (go) engine::Object::Destroy(go);
            go = engine::GameObject::Create("HomeMapPlayer");
            view = go->AddComponent<PlayerViewController>();
        }
        go->transform()->SetRotation(engine::Quaternion::Euler(playerRotation));
        go->transform()->SetLocalScale(playerScale);
        player = view;
    }
    PlayerViewController* view = player.Get();
    if (const auto& info = PlayerDataManager::Instance()->GetPlayerInfo())
        view->UpdateAvatar(PlayerDataManager::Instance()->CreatePlayerAvatarInfoWithPlayerInfo(*info));
    // The avatar may just have been given new parts, so PutPlayerOnMapLayer has to run again once
    // they are loaded.
    m_PlayerOnLayer = false;
    view->IsMove = true;
    if (engine::GameObject* root = mapModelRoot.Get()) view->transform()->SetParent(root->transform(), true);

    HomeMapView* map = mapView.Get();
    engine::ScrollRect* scroll = map ? map->scrollRect.Get() : nullptr;
    if (!scroll) scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    if (scroll) {
        scroll->onValueChanged.AddListener(
            engine::IfAlive(this, [](HomeMapViewController& s, engine::Vector2) {
                // Looks the marker up anew at each scroll, since the area or the view may have
                // changed after the listener was added.
                if (s.IsInitialized()) s.MovePlayerToAreaMarker(s.GetAreaView(s.areaID));
            }));
    }
}

void HomeMapViewController::MovePlayerToAreaMarker(const HomeMapView::AreaView* marker) {
    PlayerViewController* view = player.Get();
    if (!view) return;
    engine::Button* button = marker ? marker->selectButton.Get() : nullptr;
    const engine::Vector3 place = button ? button->transform()->position() : transform()->position();
    view->RunToPosition(CalcPlayerMapPosition(place));
    HomeMapView* map = mapView.Get();
    engine::ScrollRect* scroll = map ? map->scrollRect.Get() : nullptr;
    if (engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr)
        view->OffsetToPosition(CalcPlayerMapPosition(content->position()));
}

engine::Vector3 HomeMapViewController::CalcPlayerMapPosition(engine::Vector3 position) const {
    const engine::Camera* camera = mapViewCamera.Get();
    if (!camera) return position;
    // Canvas space is screen pixels; a camera canvas sits in its camera's viewport.
    engine::Vector3 screen(position.x, position.y, 0.0f);
    const engine::Canvas* canvas = RootCanvasOf(transform());
    // With a camera viewport that starts at x = 100, a canvas x of 50 becomes screen x 150. In the
    // other render modes the position is used unshifted.
    if (canvas && canvas->renderMode == engine::Canvas::eRenderMode::ScreenSpaceCamera &&
        canvas->worldCamera) {
        const engine::Rect pr = canvas->worldCamera->pixelRect();
        screen.x += pr.x;
        screen.y += pr.y;
    }
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    // The map camera's local z serves as the distance along the ray, so changing it also changes
    // where the avatar is put.
    return ray.origin + ray.direction * camera->transform()->localPosition().z;
}

void HomeMapViewController::LateUpdate() {
    if (!IsInitialized()) return;
    MovePlayerToAreaMarker(GetAreaView(areaID));
    PutPlayerOnMapLayer();
}

void HomeMapViewController::PutPlayerOnMapLayer() {
    // The parts arrive from their bundles on the map's default layer; the avatar belongs to the
    // first layer the map camera films, so that only that camera draws it.
    if (m_PlayerOnLayer) return;
    PlayerViewController* view = player.Get();
    const engine::Camera* camera = mapViewCamera.Get();
    PlayerAvatarModel* model = view ? view->GetModel() : nullptr;
    // Until the model is loaded this returns without setting the flag, so LateUpdate tries again
    // in the next frame.
    if (!camera || !model || !model->IsLoaded()) return;
    for (int layer = 0; layer < 32; ++layer) {
        // The lowest filmed layer is taken: if the camera films 9 and 12, the avatar and all its
        // children go to 9.
        if (!camera->Films(layer)) continue;
        SetLayerRecursively(view->gameObject(), layer);
        break;
    }
    m_PlayerOnLayer = true;
}

void HomeMapViewController::DestroyMap() {
    if (HomeMapView* view = mapView.Get()) engine::Object::Destroy(view->gameObject());
    if (PlayerViewController* view = player.Get()) engine::Object::Destroy(view->gameObject());
    // Emptied at once, so that IsInitialized turns false and LateUpdate and the scroll listener
    // stop moving the avatar.
    mapView = nullptr;
    player = nullptr;
}

// A tap on the area already selected is reported at once. A new one is saved first and reported
// after kSelectDelaySec, 0.6 seconds, while LateUpdate sends the avatar towards it.
void HomeMapViewController::OnAreaSelect(const AreaMasterInfo& areaMast) {
    if (areaMast.areaID == areaID) {
        if (areaSelectDelegate) areaSelectDelegate(areaMast);
        return;
    }
    areaID = areaMast.areaID;
    LocalBackup::HomeFile.AreaID = areaID;
    LocalBackup::Save();
    HomeMapView::AreaView* v = GetAreaView(areaID);
    // The button is held by Ref for the delayed call; the AreaView pointer would dangle if the map
    // were replaced meanwhile.
    engine::Ref<engine::Button> button = v ? v->selectButton : engine::Ref<engine::Button>();
    if (engine::Button* b = button.Get()) b->interactable = false;
    // Copied, because the caller's reference need not last until the delayed call.
    AreaMasterInfo chosen = areaMast;
    Invoke("AreaSelect", kSelectDelaySec, [this, button, chosen] {
        if (engine::Button* b = button.Get()) b->interactable = true;
        if (areaSelectDelegate) areaSelectDelegate(chosen);
    });
}
