/*
 * Translates model ids to names and back, and reads party text into party records. The methods are
 * static and keep no state between calls; decodePartyData is built on DecodeLine and DecodeKey,
 * which can also be used alone.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/BattlePartyInfo.h"
#include "ui/MonsterModelIDMasterInfo.h"

// Model names ("bd_ad0012") and the text format of test parties.
class BattleTestParamLoader {
public:
    static const std::array<const char*, 9> LabelCategory;
    static const std::array<const char*, 2> LabelGeneration;

    static std::string EncodeModelName(const MonsterModelIDMasterInfo& p_info);
    static MonsterModelIDMasterInfo DecodeModelName(std::string_view model_name);
    static std::vector<BattlePartyInfo> decodePartyData(std::string_view src_text);
    static bool DecodeLine(std::string& key, std::string& value, std::string_view src_line);
    static bool DecodeKey(std::string& key_a, std::string& key_b, std::string_view src_key);
};
