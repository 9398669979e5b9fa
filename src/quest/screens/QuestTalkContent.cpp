/*
 * Looks up talk characters, checks file names, and logs each distinct problem text once until a
 * reset. Both checks report through ContentError, which remembers its texts in one set shared by
 * the whole process.
 */
#include "quest/screens/QuestTalkContent.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/screens/QuestUIEventTalkCharaImage.h"

namespace quest_talk {
namespace {

std::set<std::string>& Logged() {
    static std::set<std::string> s_Logged;
    return s_Logged;
}

}  // namespace

void ContentError(const std::string& what) {
    // The second member of insert's result is false for a text already in the set, so a bad key
    // looked up every frame logs once.
    if (Logged().insert(what).second) engine::Log::Error("quest content: " + what);
}

void ResetContentErrorsForTesting() {
    Logged().clear();
}

void ResetForTesting() {
    Logged().clear();
    // The loads went with their run; their ids mean nothing now.
    QuestUIEventTalkCharaImage::file_id_list.clear();
}

MasterRef<QuestCharaMasterInfo> CharaOf(const std::string& key) {
    MasterRef<QuestCharaMasterInfo> chara = QuestDataManager::Instance()->GetQuestCharaMasterInfo(key);
    // An empty key is not reported.
    if (!chara && !key.empty()) ContentError("talk character without master: \"" + key + "\"");
    return chara;
}

bool IsUsableFileName(const std::string& name) {
    if (engine::Paths::IsSafeFileName(name)) return true;
    ContentError("file name refused: \"" + name + "\"");
    return false;
}

}  // namespace quest_talk
