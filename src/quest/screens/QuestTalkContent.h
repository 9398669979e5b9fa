#pragma once

#include <string>

#include "data/MasterList.h"
#include "quest/runtime/QuestMasterInfo.h"

// Checks of what the quest's talk and picture masters hand the screens.
namespace quest_talk {

// Logs a content error the first time its text comes in this run; repeats stay quiet.
void ContentError(const std::string& what);
void ResetContentErrorsForTesting();
// Forgets the logged errors and the portrait preloads of an ended run.
void ResetForTesting();

// The character of a talk, or none (a content error) for a key without a master.
MasterRef<QuestCharaMasterInfo> CharaOf(const std::string& key);

// A picture or portrait name from the masters: one plain file name (no separator, no ".."), so it
// can be joined to its folder. Anything else is a content error and is refused.
bool IsUsableFileName(const std::string& name);

}  // namespace quest_talk
