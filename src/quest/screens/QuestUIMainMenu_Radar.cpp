/*
 * Switches the quest map between its normal look and a radar view. Init prepares the radar layer
 * and a cover, then runs Close so that the map starts in its normal state. Open hides the other
 * map meshes, the sea and the symbols, centres the camera on the player and places the markers;
 * Close undoes this step by step, so a change to one needs its counterpart in the other. Update
 * only scales the cover while it is showing.
 */
#include "quest/screens/QuestUIMainMenu_Radar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "quest/runtime/QuestCamera.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestMainInfo.h"
#include "quest/runtime/QuestObjectEntity.h"
#include "quest/runtime/QuestObjectGenerator.h"
#include "quest/runtime/QuestObjectMover.h"
#include "quest/runtime/QuestObjectRadarMarker.h"
#include "quest/runtime/QuestObjectSymbolSprite.h"
#include "quest/runtime/QuestSea.h"
#include "quest/runtime/TiledMapRenderer.h"

namespace {

const engine::Color kRadarTint{0.35f, 1.0f, 0.55f, 1.0f};

}  // namespace

// Has to run before Open or Close, which return at once while m_MainInfo is null. A map without
// the radar layer leaves m_Radar empty, and IsOpen then stays false even after Open.
void QuestUIMainMenu_Radar::Init(QuestMainInfo& main_info) {
    m_MainInfo = &main_info;
    if (TiledMapRenderer* map = main_info.questMap)
        if (engine::Transform* layer = map->transform()->Find(kRadarLayer)) {
            m_Radar = layer->gameObject();
            if (auto* renderer = layer->gameObject()->GetComponent<engine::MeshRenderer>()) {
                // A material set beforehand is used as it is. Otherwise the renderer's material is
                // copied, so that the tint does not spread to whatever else shares the original.
                if (!matRader) {
                    // The layer's own tiles, in radar green.
                    matRader = std::make_shared<engine::Material>(renderer->material ? *renderer->material
                                                                                     : engine::Material{});
                    matRader->color = kRadarTint;
                }
                renderer->material = matRader;
            }
        }
    engine::Transform* under = main_info.canvasBottom ? main_info.canvasBottom->transform() : transform();
    m_RaderCover = engine::Template::Instantiate(prefRadarCover, under);
    Close();
}

bool QuestUIMainMenu_Radar::IsOpen() const {
    const engine::GameObject* radar = m_Radar.Get();
    return radar && radar->activeSelf();
}

engine::Vector3 QuestUIMainMenu_Radar::PlayerPosition() const {
    QuestObjectEntity* pl = m_MainInfo && m_MainInfo->questObj ? m_MainInfo->questObj->Player() : nullptr;
    return pl ? pl->Mover().Position().ToVector3() : engine::Vector3{0.0f, 0.0f, 0.0f};
}

// Showing needs include_inactive set, because the objects hidden earlier would otherwise not be
// found again. The radar layer is skipped both ways, since Open and Close switch it themselves.
void QuestUIMainMenu_Radar::SetMapMeshes(bool shown, bool include_inactive) {
    TiledMapRenderer* map = m_MainInfo ? m_MainInfo->questMap : nullptr;
    if (!map) return;
    std::vector<engine::MeshRenderer*> renderers;
    map->gameObject()->GetComponentsInChildren(renderers, include_inactive);
    for (engine::MeshRenderer* r : renderers)
        if (r->gameObject() != m_Radar.Get()) r->gameObject()->SetActive(shown);
}

void QuestUIMainMenu_Radar::Open() {
    if (!m_MainInfo) return;
    // 1
    if (engine::GameObject* cover = m_RaderCover.Get()) cover->SetActive(true);
    if (engine::GameObject* radar = m_Radar.Get()) radar->SetActive(true);
    // 2
    SetMapMeshes(false, false);
    if (QuestSea* sea = m_MainInfo->questSea) sea->gameObject()->SetActive(false);
    // 3
    const engine::Vector3 p = PlayerPosition();
    if (QuestCamera* cam = m_MainInfo->questCam) {
        cam->SetPosition(p);
        cam->SetOffsetY(1.0f);
        cam->SetRadarPostEffect(true);
    }
    QuestObjectGenerator* objects = m_MainInfo->questObj;
    // Without the object generator the radar still opens, just with no markers placed.
    if (!objects) return;
    // 4
    for (QuestObjectRadarMarker* marker : objects->Marker()) {
        // An earlier Open may have left the marker at the edge of the view. It goes back first, so
        // that the world position read below is that of its object.
        engine::GameObject* obj = marker->Marker();
        // Back over its object, at the sprite's own height above the map.
        if (obj) obj->transform()->SetLocalPosition({0.0f, obj->transform()->localPosition().y, 0.0f});
        if (!m_MainInfo->eventScript || !marker->ShowMarker(*m_MainInfo->eventScript) || !obj) continue;
        const engine::Vector3 at = obj->transform()->position();
        const engine::Vector2 d{at.x - p.x, at.z - p.z};
        QuestCamera* cam = m_MainInfo->questCam;
        if (!cam || cam->IsInRadarRange(d)) {
            marker->ShowBalloon(false, {0.0f, 0.0f});
            continue;
        }
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        const engine::Vector2 n{d.x / len, d.y / len};
        marker->ShowBalloon(true, n);
        const engine::Vector2 edge = cam->GetRadarBoundaryPositionOfDirection(n);
        const float r = marker->GetBalloonRadius();
        // Measured from the player, the marker goes to the boundary and then back inwards by the
        // balloon's radius. With the player at x 10, z 20, the object at x 40, z 20, an edge of
        // (8, 0) and a radius of 1, n is (1, 0) and the marker lands at x 17, z 20.
        obj->transform()->SetPosition({p.x + edge.x - n.x * r, at.y, p.z + edge.y - n.y * r});
    }
    // 5
    for (QuestObjectSymbolSprite* symbol : objects->Symbol()) symbol->SetVisible(false);
}

void QuestUIMainMenu_Radar::Close() {
    if (!m_MainInfo) return;
    if (engine::GameObject* cover = m_RaderCover.Get()) cover->SetActive(false);
    if (engine::GameObject* radar = m_Radar.Get()) radar->SetActive(false);
    SetMapMeshes(true, true);
    if (QuestSea* sea = m_MainInfo->questSea) sea->gameObject()->SetActive(true);
    if (QuestCamera* cam = m_MainInfo->questCam) {
        // The position is read afresh, so the camera returns to where the player is now.
        cam->SetPosition(PlayerPosition());
        cam->SetOffsetY(0.0f);
        cam->SetRadarPostEffect(false);
    }
    if (QuestObjectGenerator* objects = m_MainInfo->questObj) {
        for (QuestObjectRadarMarker* marker : objects->Marker()) marker->HideMarker();
        for (QuestObjectSymbolSprite* symbol : objects->Symbol()) symbol->SetVisible(true);
    }
}

void QuestUIMainMenu_Radar::Update() {
    engine::GameObject* cover = m_RaderCover.Get();
    if (!cover || !cover->activeInHierarchy() || !m_MainInfo || !m_MainInfo->questCam) return;
    // The frame shrinks from double size as the camera zooms out.
    const float s =
        2.0f + (1.0f - 2.0f) * std::clamp(m_MainInfo->questCam->GetCameraOrthoSizeRate(), 0.0f, 1.0f);
    // The scale works out as 2 minus the clamped rate: a rate of 0.25 gives 1.75, and 1 or more
    // gives 1.
    cover->transform()->SetLocalScale({s, s, 1.0f});
}
