#include "engine/assets/BundleAssets.h"

#include <unordered_map>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace engine {

namespace {

using AssetPtr = std::shared_ptr<const AssetBundle::Asset>;

template <class T>
struct Entry {
    std::weak_ptr<const AssetBundle::Asset> asset;
    T value;
};

// Never destroyed at exit: prefabs hold registry slots that static teardown may already have freed.
auto& Prefabs() {
    static auto* map =
        new std::unordered_map<const AssetBundle::Asset*, Entry<std::unique_ptr<GameObject>>>();
    return *map;
}
auto& Controllers() {
    static auto* map =
        new std::unordered_map<const AssetBundle::Asset*, Entry<std::shared_ptr<AnimatorController>>>();
    return *map;
}

// Entries whose assets are gone go first, so a new asset at a freed address is read afresh.
template <class Map>
void Prune(Map& map) {
    std::erase_if(map, [](const auto& item) { return item.second.asset.expired(); });
}

JsonNode Parse(const AssetPtr& asset) {
    if (!asset || asset->kind != AssetBundle::eKind::Json) return JsonNode();
    return JsonNode::parse(asset->bytes, nullptr, false);
}

}  // namespace

GameObject* BundleAssets::Prefab(const AssetPtr& asset) {
    if (!asset) return nullptr;
    auto& map = Prefabs();
    Prune(map);
    if (auto it = map.find(asset.get()); it != map.end()) return it->second.value.get();
    // A failure is remembered too, so callers that poll every frame hear of it once.
    JsonNode node = Parse(asset);
    GameObject* root = nullptr;
    if (!node.is_object())
        Log::Error("BundleAssets: " + asset->name + " is not an object template");
    else
        root = Template::FromJson(node, asset->name);
    map[asset.get()] = {asset, std::unique_ptr<GameObject>(root)};
    return root;
}

std::shared_ptr<AnimatorController> BundleAssets::Controller(const AssetPtr& asset) {
    if (!asset) return nullptr;
    auto& map = Controllers();
    Prune(map);
    if (auto it = map.find(asset.get()); it != map.end()) return it->second.value;
    Result<std::shared_ptr<AnimatorController>> controller =
        AnimatorController::FromJson(Parse(asset), asset->name);
    if (!controller) Log::Error(controller.Error());
    map[asset.get()] = {asset, controller.ValueOr(nullptr)};
    return controller.ValueOr(nullptr);
}

void BundleAssets::Clear() {
    Prefabs().clear();
    Controllers().clear();
}

}  // namespace engine
