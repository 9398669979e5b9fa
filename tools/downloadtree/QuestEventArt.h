#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

// The talk portraits ("texture/Chara/<fileName>.png") of every character of the quest set and the
// event picture bundles ("android/QuestPicture/<FileName>.asb") of its picture masters, added to
// `files` (paths below download/). `pictureTexts` lists {FileName, title, caption} of the pictures
// (devdata/maps/Event/Pictures.json). False when a file could not be made.
bool AddQuestEventArt(std::map<std::string, std::string>& files, const nlohmann::json& questSet,
                      const nlohmann::json& pictureTexts);
