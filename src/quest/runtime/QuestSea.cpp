/*
 * Builds two layers of sea tiles and moves them with the camera. Awake picks the second layer's
 * template by the player's world and fills both layers, and LateUpdate then places the tiles
 * around the camera's cell through TilePosition. Tiles are reused, not created anew, as the camera
 * travels.
 */
#include "quest/runtime/QuestSea.h"

#include "data/PlayerDataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestSeaUVScroll.h"

namespace {

// Also 0 when there is no player, no world list or no matching world; Awake then takes prefWave02.
int SeaTypeOfPlayersWorld() {
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    const auto& worlds = AreaDataManager::Instance()->GetAreaWorldMasterInfoList();
    if (!player || !worlds) return 0;
    for (const auto& world : *worlds)
        if (world && world->worldID == player->worldID) return world->seaType;
    return 0;
}

}  // namespace

void QuestSea::Awake() {
    engine::ComponentRegistry::Register<QuestSeaUVScroll>();
    m_Wave01 = engine::GameObject::Create("Wave1", transform());
    m_Wave02 = engine::GameObject::Create("Wave2", transform());
    // With the turn CreateDefault gives the object, this layer lies one unit below the first.
    m_Wave02->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    const std::string& second = SeaTypeOfPlayersWorld() == 1 ? prefWave03 : prefWave02;
    for (int i = 0; i < NUM; ++i) {
        if (!prefWave01.empty()) engine::Template::Instantiate(prefWave01, m_Wave01->transform());
        if (!second.empty()) engine::Template::Instantiate(second, m_Wave02->transform());
    }
}

QuestSea* QuestSea::CreateDefault(engine::GameObject* cam, engine::Transform* parent) {
    engine::GameObject* prefab = engine::GameObject::CreatePrefab("QuestSea");
    auto* setup = prefab->AddComponent<QuestSea>();
    // The paths go on the prefab before it is copied, since Awake reads them.
    setup->prefWave01 = "Templates/Quest/Wave01";
    setup->prefWave02 = "Templates/Quest/Wave02";
    setup->prefWave03 = "Templates/Quest/Wave03";
    engine::GameObject* go = engine::GameObject::Instantiate(*prefab, parent);
    delete prefab;
    // Tiles in the object's x-y plane: turned onto the ground, half a unit under the map.
    go->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    go->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* sea = go->GetComponent<QuestSea>();
    // LateUpdate leaves the tiles alone while no camera is set.
    sea->objCam = cam;
    return sea;
}

// Both steps truncate toward zero, so the grid moves by whole tiles. A camera at (130, -70) is in
// cell (2, -1): tile 0 goes to (64, -128), tile 4 to (128, -64) and tile 8 to (192, 0). World z
// becomes local y because the object is turned onto the ground.
engine::Vector3 QuestSea::TilePosition(int i, float x, float z) {
    const int cx = static_cast<int>(x) / SIZE;
    const int cz = static_cast<int>(z) / SIZE;
    return {static_cast<float>((cx + i % 3 - 1) * SIZE), static_cast<float>((cz + i / 3 - 1) * SIZE), 0.0f};
}

void QuestSea::LateUpdate() {
    engine::GameObject* cam = objCam.Get();
    engine::GameObject* w1 = m_Wave01.Get();
    engine::GameObject* w2 = m_Wave02.Get();
    if (!cam || !w1 || !w2) return;
    const engine::Vector3 p = cam->transform()->position();
    const int count = w1->transform()->childCount();
    // The first layer's child count limits both, so an empty first layer leaves the second
    // unmoved.
    for (int i = 0; i < NUM && i < count; ++i) {
        const engine::Vector3 local = TilePosition(i, p.x, p.z);
        w1->transform()->GetChild(i)->SetLocalPosition(local);
        if (i < w2->transform()->childCount()) w2->transform()->GetChild(i)->SetLocalPosition(local);
    }
}
