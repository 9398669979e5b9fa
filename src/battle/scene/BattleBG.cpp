#include "battle/scene/BattleBG.h"

#include <algorithm>
#include <memory>

#include "battle/scene/BattleMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "net/AssetBundleMgr.h"
#include "ui/MapModel.h"
#include "ui/ModelFactory.h"

namespace {

struct StageLook {
    engine::Color ground, far;
};

// Grass, forest, ice, sand, mountain, cave, in the sea, on the sea, arena (map ids 1 to 9).
const StageLook c_Looks[] = {
    {{0.36f, 0.58f, 0.3f}, {0.55f, 0.75f, 0.95f}}, {{0.22f, 0.42f, 0.22f}, {0.3f, 0.5f, 0.35f}},
    {{0.82f, 0.88f, 0.95f}, {0.6f, 0.75f, 0.9f}},  {{0.85f, 0.74f, 0.5f}, {0.95f, 0.85f, 0.65f}},
    {{0.5f, 0.45f, 0.4f}, {0.65f, 0.7f, 0.8f}},    {{0.25f, 0.22f, 0.22f}, {0.12f, 0.1f, 0.12f}},
    {{0.15f, 0.35f, 0.55f}, {0.05f, 0.2f, 0.4f}},  {{0.3f, 0.5f, 0.75f}, {0.6f, 0.8f, 0.95f}},
    {{0.6f, 0.5f, 0.42f}, {0.35f, 0.3f, 0.35f}},
};

// A floor of coloured tiles with a darker ring toward the edge; the sky is the camera's clear
// colour (cheaper to fill than a backdrop).
std::shared_ptr<engine::Mesh> StageMesh(const StageLook& look, int option) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Tiles small enough that the ones cut by the camera's near plane leave no visible hole.
    const int n = 12;
    const float size = 8.0f;
    auto quad = [&](engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                    engine::Color col) {
        const int base = static_cast<int>(mesh->vertices.size());
        for (const auto& v : {a, b, c, d}) {
            mesh->vertices.push_back(v);
            mesh->colors.push_back(col);
        }
        mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (int i = -n; i < n; ++i)
        for (int j = -n; j < n; ++j) {
            const float shade = (((i >> 1) + (j >> 1)) & 1) ? 0.94f : 1.0f;
            const float edge = 1.0f - 0.01f * static_cast<float>(std::max(std::abs(i), std::abs(j)));
            const float k = shade * edge;
            const engine::Color c(look.ground.r * k, look.ground.g * k, look.ground.b * k, 1.0f);
            const float x0 = static_cast<float>(i) * size, z0 = static_cast<float>(j) * size;
            quad({x0, 0, z0}, {x0 + size, 0, z0}, {x0 + size, 0, z0 + size}, {x0, 0, z0 + size}, c);
        }
    // Arena options: a ring of pillars whose count follows the option.
    for (int p = 0; option > 0 && p < option + 3; ++p) {
        const float a = 6.2831853f * static_cast<float>(p) / static_cast<float>(option + 3);
        const float x = std::cos(a) * 26.0f, z = std::sin(a) * 20.0f;
        quad({x - 1, 0, z}, {x + 1, 0, z}, {x + 1, 9, z}, {x - 1, 9, z}, engine::Color(0.75f, 0.7f, 0.6f, 1));
    }
    return mesh;
}

}  // namespace

void BattleBG::Init(int map_id, int map_option_id) {
    m_Mode = eMode::Init;
    m_MapID = map_id;
    m_MapOptionID = map_option_id;
    if (m_MdlObj) engine::Object::Destroy(m_MdlObj.Get());
    if (m_MapModel) engine::Object::Destroy(m_MapModel->gameObject());
    m_MdlObj = nullptr;
    m_MapModel = nullptr;
    m_HdlModel = m_HdlOptionModel = m_HdlLight = m_HdlRenderSetting = -1;
    m_CheckedOnce = false;
    m_FailSeen = false;
}

void BattleBG::Request() {
    m_CheckedOnce = true;
    MapModel* map = ModelFactory::Instance()->MakeMapModel();
    if (!map) return;
    map->transform()->SetParent(transform(), false);
    map->Load(m_MapID, m_MapOptionID, static_cast<int>(AssetBundleMgr::eMapType::Battle),
              BattleMgr::GetCamera(), false);
    m_MapModel = map;
    m_HdlModel = map->GetHdlMainModel();
    m_HdlOptionModel = map->GetHdlOptionModel();
    m_HdlLight = map->GetHdlLight();
    m_HdlRenderSetting = map->GetHdlRenderSetting();
}

bool BattleBG::LoadFailed() const {
    if (!m_MapModel || m_MapModel->IsLoadFailed()) return true;
    const bool hasOption = m_HdlOptionModel >= 0;
    // Everything arrived but the map model still could not build from it.
    return AssetBundleMgr::isLoaded(m_HdlModel) && AssetBundleMgr::isLoaded(m_HdlLight) &&
           AssetBundleMgr::isLoaded(m_HdlRenderSetting) &&
           (!hasOption || AssetBundleMgr::isLoaded(m_HdlOptionModel));
}

void BattleBG::Update() {
    if (m_Mode != eMode::Init) return;
    // Requested in the first frame, once the scene's services are up.
    if (!m_MapModel && !m_CheckedOnce) {
        Request();
        return;
    }
    if (m_MapModel && m_MapModel->IsLoaded()) {
        m_MdlObj = m_MapModel->GetMainModel();
        m_Mode = eMode::Exec;
        return;
    }
    // The map model builds in its own Update; a failure is only certain once it has had that frame.
    const bool failed = LoadFailed();
    if (failed && (m_FailSeen || !m_MapModel)) {
        if (m_MapModel) engine::Object::Destroy(m_MapModel->gameObject());
        m_MapModel = nullptr;
        BuildStandIn();
        return;
    }
    m_FailSeen = failed;
}

void BattleBG::BuildStandIn() {
    const int k = std::clamp(m_MapID - 1, 0, 8);
    engine::GameObject* stage = engine::GameObject::Create("Map_" + std::to_string(m_MapID), transform());
    stage->AddComponent<engine::MeshFilter>()->mesh = StageMesh(c_Looks[k], m_MapOptionID);
    auto* r = stage->AddComponent<engine::MeshRenderer>();
    r->material = std::make_shared<engine::Material>();
    r->sortingOrder = -10;
    m_MdlObj = stage;
    if (engine::Camera* cam = BattleMgr::GetCamera()) cam->backgroundColor = c_Looks[k].far;
    m_Mode = eMode::Exec;
}
