/*
 * Turns a loaded quest data bundle into a map, an event script and speech data. It first fetches
 * all three texts, then parses them one after another. The first failure ends the work with its
 * message, so the caller gets either all three objects or none.
 */
#include "quest/runtime/QuestMapData.h"

#include <string>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "net/AssetBundleMgr.h"
#include "quest/runtime/QuestMain.h"
#include "quest/runtime/QuestMasterInfo.h"

namespace {

// A missing entry is reported through `error` alone, since an entry without content gives an empty
// view too. The view borrows the asset's bytes and owns nothing.
std::string_view EntryText(const engine::AssetBundle& bundle, const std::string& name, std::string& error) {
    auto asset = bundle.LoadAsset(name);
    if (!asset) {
        error = "the quest data bundle has no entry \"" + name + "\"";
        return {};
    }
    return asset->bytes;
}

}  // namespace

engine::Result<QuestMapData> QuestMapData::FromBundle(const engine::AssetBundle& bundle,
                                                      const QuestScriptMasterInfo& names) {
    using R = engine::Result<QuestMapData>;
    std::string file = AssetBundleMgr::GetFileName_QuestData(names.questScriptID);
    // Cuts the name at its last dot; a name without one stays whole, because npos as a length
    // takes everything.
    const std::string tmxEntry = file.substr(0, file.rfind('.'));
    std::string error;
    // The assets stay alive while the texts are read: the bundle holds them.
    const std::string_view tmx = EntryText(bundle, tmxEntry, error);
    if (!error.empty()) return R::Fail(error);
    const std::string_view esx = EntryText(bundle, names.esxName, error);
    if (!error.empty()) return R::Fail(error);
    const std::string_view etx = EntryText(bundle, names.etxName, error);
    if (!error.empty()) return R::Fail(error);

    auto map = QuestMain::LoadTiledMapData(tmx, tmxEntry);
    if (!map) return R::Fail(map.Error());
    auto script = QuestMain::LoadEventScript(esx, names.esxName);
    if (!script) return R::Fail(script.Error());
    auto speech = QuestMain::LoadEventSpeechData(etx, names.etxName);
    if (!speech) return R::Fail(speech.Error());
    QuestMapData out;
    out.data = std::move(map).Value();
    out.script = std::move(script).Value();
    out.speech = std::move(speech).Value();
    return R::Ok(std::move(out));
}
