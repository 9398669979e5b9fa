/*
 * Turns a map id into a stage standing in the scene. The load methods all end in one request for
 * the bundles, Update waits until they have arrived and builds the copies in a single pass, and
 * the handles are given back on destruction. The handles, m_Requested and m_Mode carry the state
 * between these steps, with -1 as the handle of a part that was not requested.
 */
#include "ui/MapModel.h"

#include <vector>

#include "engine/assets/BundleAssets.h"
#include "frame/Util.h"
#include "ui/Billboard.h"

namespace {

using ABM = AssetBundleMgr;

engine::GameObject* PrefabOf(int loadId) {
    return engine::BundleAssets::Prefab(ABM::GetAsset(loadId));
}

}  // namespace

void MapModel::Load(int mapID, int mapOptionID, int mapType, engine::Camera* camera, bool useLight) {
    // A new load takes the place of the previous one's downloads (released after the new requests,
    // so a stage loaded again keeps its files); a stage already built stays.
    const int previous[] = {m_HdlMainModel, m_HdlOptionModel, m_HdlLight, m_HdlRenderSetting};
    m_Camera = camera;
    m_MapID = mapID;
    m_MapOptionID = mapOptionID;
    m_UseLight = useLight;
    m_Mode = eMode::Init;
    const auto type = static_cast<ABM::eMapType>(mapType);
    m_HdlMainModel = ABM::LoadReq_Map(mapID, type, ABM::eMapAssetType::Model);
    // Without an option the handle stays -1, which Update reads as "no option model to wait for".
    m_HdlOptionModel = mapOptionID >= 0 ? ABM::LoadReq_MapOption(mapID, mapOptionID, type) : -1;
    m_HdlLight = ABM::LoadReq_Map(mapID, type, ABM::eMapAssetType::Light);
    m_HdlRenderSetting = ABM::LoadReq_Map(mapID, type, ABM::eMapAssetType::RenderSetting);
    m_Requested = true;
    for (int id : previous) ABM::Unload(id, false);
}

bool MapModel::IsLoadFailed() const {
    // Nothing can have failed before a request, and a built stage no longer depends on its
    // download state.
    if (!m_Requested || m_Mode == eMode::Exec) return false;
    // The option handle is left out here because -1 is its normal value when no option was asked
    // for.
    if (m_HdlMainModel < 0 || m_HdlLight < 0 || m_HdlRenderSetting < 0) return true;
    for (int id : {m_HdlMainModel, m_HdlOptionModel, m_HdlLight, m_HdlRenderSetting})
        if (id >= 0 && ABM::isError(id)) return true;
    return false;
}

void MapModel::LoadBattleMap(eQuestMotifID motifID, engine::Camera* camera) {
    // Map ids start at 1 while the enum starts at 0, so motif 0 loads map 1.
    Load(static_cast<int>(motifID) + 1, -1, static_cast<int>(ABM::eMapType::Battle), camera, false);
}

void MapModel::LoadBattleMap(eQuestMotifID motifID, int optionID, engine::Camera* camera) {
    Load(static_cast<int>(motifID) + 1, optionID, static_cast<int>(ABM::eMapType::Battle), camera, false);
}

void MapModel::LoadHomeMap(eHomeMapModelType modelType, engine::Camera* camera, bool useLight) {
    // Same shift as for battle maps: Smithy (0) loads home map 1, MonsterDescription (3) loads
    // home map 4.
    Load(static_cast<int>(modelType) + 1, -1, static_cast<int>(ABM::eMapType::Home), camera, useLight);
}

void MapModel::Update() {
    if (m_Mode != eMode::Init || !m_Requested) return;
    // The light is waited for even when m_UseLight is false; the flag only decides whether it is
    // built.
    if (!ABM::isLoaded(m_HdlRenderSetting) || !ABM::isLoaded(m_HdlLight) || !ABM::isLoaded(m_HdlMainModel))
        return;
    const bool hasOption = m_HdlOptionModel >= 0;
    if (hasOption && !ABM::isLoaded(m_HdlOptionModel)) return;

    // Bundles that came without usable assets leave the stage loading.
    engine::GameObject* main = PrefabOf(m_HdlMainModel);
    engine::GameObject* option = hasOption ? PrefabOf(m_HdlOptionModel) : nullptr;
    engine::GameObject* light = PrefabOf(m_HdlLight);
    engine::GameObject* setting = PrefabOf(m_HdlRenderSetting);
    // Checked before the first copy is made, so a missing prefab cannot leave a half-built stage
    // behind.
    if (!main || (hasOption && !option) || (m_UseLight && !light) || !setting) return;

    m_MainModel = Util::InstantiateChild(transform(), *main);
    engine::GameObject* billboardRoot = m_MainModel.Get();
    if (option) {
        m_OptionModel = Util::InstantiateChild(transform(), *option);
        billboardRoot = m_OptionModel.Get();
    }
    std::vector<Billboard*> billboards;
    billboardRoot->GetComponentsInChildren(billboards, true);
    for (Billboard* b : billboards) b->m_Camera = m_Camera.Get();
    if (m_UseLight) m_Light = Util::InstantiateChild(transform(), *light);
    m_RenderSettingObj = Util::InstantiateChild(transform(), *setting);
    // Set last: it makes IsLoaded true and stops Update from building the stage a second time.
    m_Mode = eMode::Exec;
}

void MapModel::Release() {
    for (int* id : {&m_HdlMainModel, &m_HdlOptionModel, &m_HdlLight, &m_HdlRenderSetting}) {
        ABM::Unload(*id, false);
        *id = -1;
    }
    m_Requested = false;
}

void MapModel::OnDestroy() {
    Release();
}
