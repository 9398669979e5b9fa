#include "quest/runtime/QuestMapData.h"

#include <string>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "net/AssetBundleMgr.h"
#include "quest/runtime/QuestMasterInfo.h"

namespace {

std::string_view FromFirstTag(std::string_view text) {
    const std::size_t at = text.find('<');
    return at == std::string_view::npos ? text : text.substr(at);
}

TiledMapData::Layer* FindLayer(TiledMapData& map, std::string_view name) {
    for (TiledMapData::Layer& layer : map.GetLayers())
        if (layer.name == name) return &layer;
    return nullptr;
}

// Cells of "__UniqueCollision" that hold a tile replace the same cells of "__Collision". Cells the
// unique layer does not have are left as they are.
void ApplyUniqueCollision(TiledMapData& map) {
    TiledMapData::Layer* collision = FindLayer(map, "__Collision");
    const TiledMapData::Layer* unique = FindLayer(map, "__UniqueCollision");
    if (!collision || !unique || collision->dataBin.empty() || unique->dataBin.empty()) return;
    for (int y = 0; y < collision->height; ++y)
        for (int x = 0; x < collision->width; ++x) {
            if (x >= unique->width || y >= unique->height) continue;
            const std::uint32_t raw =
                unique->dataBin[static_cast<std::size_t>(x) +
                                static_cast<std::size_t>(y) * static_cast<std::size_t>(unique->width)];
            if ((raw & TiledMapData::GID_MASK) == 0) continue;
            collision->dataBin[static_cast<std::size_t>(x) +
                               static_cast<std::size_t>(y) * static_cast<std::size_t>(collision->width)] =
                raw;
        }
}

std::string_view EntryText(const engine::AssetBundle& bundle, const std::string& name, std::string& error) {
    auto asset = bundle.LoadAsset(name);
    if (!asset) {
        error = "the quest data bundle has no entry \"" + name + "\"";
        return {};
    }
    return asset->bytes;
}

}  // namespace

engine::Result<TiledMapData> QuestMapData::LoadTiledMapData(std::string_view tmx, std::string_view name) {
    TiledMapData map;
    if (auto read = map.LoadXml(FromFirstTag(tmx), name); !read)
        return engine::Result<TiledMapData>::Fail(read.Error());
    map.NormalizeLayer("__Encounter", "encounter");
    map.NormalizeLayer("Motif", "motif");
    map.NormalizeLayer("Ward", "ward");
    ApplyUniqueCollision(map);
    return engine::Result<TiledMapData>::Ok(std::move(map));
}

engine::Result<QuestEventScript> QuestMapData::LoadEventScript(std::string_view esx, std::string_view name) {
    QuestEventScript script;
    if (auto read = script.LoadXml(FromFirstTag(esx), name); !read)
        return engine::Result<QuestEventScript>::Fail(read.Error());
    script.BKResume();
    return engine::Result<QuestEventScript>::Ok(std::move(script));
}

engine::Result<QuestEventSpeechData> QuestMapData::LoadEventSpeechData(std::string_view etx,
                                                                       std::string_view name) {
    QuestEventSpeechData speech;
    if (auto read = speech.LoadXml(FromFirstTag(etx), name); !read)
        return engine::Result<QuestEventSpeechData>::Fail(read.Error());
    return engine::Result<QuestEventSpeechData>::Ok(std::move(speech));
}

engine::Result<QuestMapData> QuestMapData::FromBundle(const engine::AssetBundle& bundle,
                                                      const QuestScriptMasterInfo& names) {
    using R = engine::Result<QuestMapData>;
    std::string file = AssetBundleMgr::GetFileName_QuestData(names.questScriptID);
    const std::string tmxEntry = file.substr(0, file.rfind('.'));
    std::string error;
    // The assets stay alive while the texts are read: the bundle holds them.
    const std::string_view tmx = EntryText(bundle, tmxEntry, error);
    if (!error.empty()) return R::Fail(error);
    const std::string_view esx = EntryText(bundle, names.esxName, error);
    if (!error.empty()) return R::Fail(error);
    const std::string_view etx = EntryText(bundle, names.etxName, error);
    if (!error.empty()) return R::Fail(error);

    auto map = LoadTiledMapData(tmx, tmxEntry);
    if (!map) return R::Fail(map.Error());
    auto script = LoadEventScript(esx, names.esxName);
    if (!script) return R::Fail(script.Error());
    auto speech = LoadEventSpeechData(etx, names.etxName);
    if (!speech) return R::Fail(speech.Error());
    QuestMapData out;
    out.data = std::move(map).Value();
    out.script = std::move(script).Value();
    out.speech = std::move(speech).Value();
    return R::Ok(std::move(out));
}
