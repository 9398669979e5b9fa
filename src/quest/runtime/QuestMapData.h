#pragma once

#include <string_view>

#include "engine/core/Result.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/runtime/QuestEventSpeechData.h"
#include "quest/runtime/TiledMapData.h"

namespace engine {
class AssetBundle;
}
struct QuestScriptMasterInfo;

// The three data objects of one quest, as its quest data bundle carries them: the map, the event
// script and the speech data, each built from its text.
class QuestMapData {
public:
    TiledMapData data;
    QuestEventScript script;
    QuestEventSpeechData speech;

    // Each builder first drops whatever stands before the first "<"; `name` names the text in
    // errors. The map's encounter, motif and ward layers become indexes into their tile sets and
    // its "__UniqueCollision" cells overwrite "__Collision"; the script takes the snapshot's flags
    // and triggers when a quest is being resumed.
    static engine::Result<TiledMapData> LoadTiledMapData(std::string_view tmx, std::string_view name = "map");
    static engine::Result<QuestEventScript> LoadEventScript(std::string_view esx,
                                                            std::string_view name = "event");
    static engine::Result<QuestEventSpeechData> LoadEventSpeechData(std::string_view etx,
                                                                    std::string_view name = "speech");

    // Reads a quest data bundle: the map is the entry named after the bundle ("0001_quest"), the
    // script and the speech data the entries the script master names (`esxName`, `etxName`).
    static engine::Result<QuestMapData> FromBundle(const engine::AssetBundle& bundle,
                                                   const QuestScriptMasterInfo& names);
};
