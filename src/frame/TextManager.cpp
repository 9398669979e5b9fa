#include "frame/TextManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "frame/Debug.h"

std::optional<TextManager::TextData> TextManager::s_allTextData;
std::unordered_map<std::string_view, const std::string*> TextManager::s_index;
std::unordered_set<std::string, TextManager::KeyHash, std::equal_to<>> TextManager::s_reportedMissing;

namespace {

const std::string s_emptyText;

// The record of the resource text; none, with the reason, when it is not one.
std::optional<TextManager::TextData> Parse(std::string_view text, std::string& error) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    TextManager::TextData data;
    const auto list = json.find("textList");
    if (list == json.end() || list->is_null()) return data;
    if (!list->is_object()) {
        error = "\"textList\" is not an object";
        return std::nullopt;
    }
    for (const auto& [key, value] : list->items()) {
        if (value.is_null()) {
            data.textList.emplace(key, std::string());
        } else if (value.is_string()) {
            data.textList.emplace(key, value.get<std::string>());
        } else {
            error = "the text of \"" + key + "\" is not a string";
            return std::nullopt;
        }
    }
    return data;
}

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
    std::string error;
    std::optional<TextData> data = Parse(*text, error);
    if (!data) {
        engine::Log::Error("TextManager: the text table \"" + std::string(c_resourcePath) +
                           "\" is malformed: " + error);
        return false;
    }
    s_allTextData = std::move(data);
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
