/*
 * Swaps the shown food model in two steps: Load requests the bundle and drops the old model, then
 * Update polls until the bundle is in and instantiates the prefab as a child. Visibility is kept
 * as a flag, so it can be set before a model exists.
 */
#include "ui/FeedModel.h"

#include <vector>

#include "engine/assets/BundleAssets.h"
#include "engine/render/Renderer.h"
#include "frame/Util.h"
#include "net/AssetBundleMgr.h"
#include "net/FileLoadMgr.h"

void FeedModel::Load(const std::string& name) {
    // The current name is not loaded twice, but in Wait every name goes through because nothing
    // has been requested yet.
    if (mode != eMode::Wait && name == modelName) return;
    modelName = name;
    // One bundle holds every food; its request is joined, not repeated, and kept with the scene.
    modelAssetBundleID = AssetBundleMgr::LoadReq(c_BundlePath);
    if (engine::GameObject* shown = modelObject.Get()) engine::Object::Destroy(shown);
    modelObject = nullptr;
    mode = eMode::Load;
}

void FeedModel::SetVisible(bool flg) {
    visible = flg;
    ApplyVisible();
}

void FeedModel::ApplyVisible() {
    engine::GameObject* shown = modelObject.Get();
    if (!shown) return;
    std::vector<engine::Renderer*> renderers;
    shown->GetComponentsInChildren(renderers, true);
    for (engine::Renderer* r : renderers) r->SetEnabled(visible);
}

void FeedModel::Update() {
    if (mode != eMode::Load || !AssetBundleMgr::isLoaded(modelAssetBundleID)) return;
    engine::GameObject* prefab =
        engine::BundleAssets::Prefab(FileLoadMgr::GetAssetBundle(modelAssetBundleID, modelName));
    // Without a prefab the mode stays Load, so the lookup runs again next frame.
    if (!prefab) return;
    modelObject = Util::InstantiateChild(transform(), *prefab);
    mode = eMode::Exec;
    // The new renderers know nothing of an earlier SetVisible(false), so the flag is applied to
    // them here.
    ApplyVisible();
}
