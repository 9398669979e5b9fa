/*
 * Answers text lookups from s_index, which maps a view of each key to the address of its text
 * inside s_allTextData. GetText loads the table when none is held; a failed load returns before
 * the missing-key step, so the key is not marked as reported.
 */
#include "frame/TextManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"

std::optional<TextManager::TextData> TextManager::s_allTextData;
std::unordered_map<std::string_view, const std::string*> TextManager::s_index;
std::unordered_set<std::string, TextManager::KeyHash, std::equal_to<>> TextManager::s_reportedMissing;

namespace {
// GetText returns a reference, so the empty answer needs an object that outlasts the call.
const std::string s_emptyText;
}  // namespace

const std::string& TextManager::GetText(std::string_view key) {
    if (!s_allTextData && !Load()) return s_emptyText;
    if (auto found = s_index.find(key); found != s_index.end()) return *found->second;
    if (s_reportedMissing.find(key) == s_reportedMissing.end()) {
        s_reportedMissing.emplace(key);
        Debug::Log("TextManager: no text for key \"" + std::string(key) + "\"");
    }
    return s_emptyText;
}

bool TextManager::Load() {
    std::optional<std::string> text = engine::Resources::LoadText(c_resourcePath);
    if (!text) {
        engine::Log::Error("TextManager: the text table \"" + std::string(c_resourcePath) + "\" is missing");
        return false;
    }
    engine::Result<TextData> data = JsonWrapper::ToObject<TextData>(*text);
    if (!data) {
        engine::Log::Error("TextManager: the text table \"" + std::string(c_resourcePath) +
                           "\" is malformed: " + data.Error());
        return false;
    }
    // The table must be in its final place before the index is built, since the views and pointers
    // refer to its own nodes. Changing textList afterwards could leave them dangling.
    s_allTextData = std::move(data).Value();
    s_index.clear();
    s_index.reserve(s_allTextData->textList.size());
    for (const auto& [key, value] : s_allTextData->textList) s_index.emplace(key, &value);
    return true;
}

void TextManager::ResetForTests() {
    s_allTextData.reset();
    s_index.clear();
    s_reportedMissing.clear();
}
