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
// script and the speech data, each built from its text by QuestMain's builders.
class QuestMapData {
public:
    TiledMapData data;
    QuestEventScript script;
    QuestEventSpeechData speech;

    // Reads a quest data bundle: the map is the entry named after the bundle ("0001_quest"), the
    // script and the speech data the entries the script master names (`esxName`, `etxName`).
    static engine::Result<QuestMapData> FromBundle(const engine::AssetBundle& bundle,
                                                   const QuestScriptMasterInfo& names);
};
