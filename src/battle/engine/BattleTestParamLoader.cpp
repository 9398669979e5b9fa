/*
 * Converts between model ids and their fixed-width names, and reads the line-based text of test
 * parties into party records. A party text is cut into lines, DecodeLine splits each into key and
 * value, and DecodeKey splits keys that carry a slot number. PartyID and MonsterID lines open a
 * new record, and the lines after them fill the record opened last, so the order of lines matters.
 * Numbers go through BattleUtil::ParseInt, so malformed input falls back to a default and does not
 * stop the reading.
 */
#include "battle/engine/BattleTestParamLoader.h"

#include <cctype>
#include <cstdio>

#include "battle/engine/BattleUtil.h"

// The position in the table is the value of the category enum, in both directions. Reordering
// entries would change which model a name stands for.
const std::array<const char*, 9> BattleTestParamLoader::LabelCategory = {"wo", "bd", "hr", "bf", "dr",
                                                                         "wv", "hm", "hf", "hb"};
const std::array<const char*, 2> BattleTestParamLoader::LabelGeneration = {"ad", "ch"};

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

// Category 1, generation 0 and number 12 give "bd_ad0012". A category or generation outside its
// table is written with the table's first label, so such an id does not survive a round trip.
std::string BattleTestParamLoader::EncodeModelName(const MonsterModelIDMasterInfo& p_info) {
    const int cat = static_cast<int>(p_info.monsterModelCategory);
    const int gen = static_cast<int>(p_info.generation);
    std::string out = cat >= 0 && cat < 9 ? LabelCategory[static_cast<size_t>(cat)] : LabelCategory[0];
    out += "_";
    out += gen >= 0 && gen < 2 ? LabelGeneration[static_cast<size_t>(gen)] : LabelGeneration[0];
    char number[16];
    // Pads to at least four digits but does not cut longer numbers, while DecodeModelName reads
    // just four characters: 12345 is written whole and read back as 1234.
    std::snprintf(number, sizeof number, "%04d", p_info.modelNumber);
    out += number;
    return out;
}

// Reads by position: characters 0-1 are the category, 3-4 the generation, 5-8 the number.
// "BF_CH0003" gives category 3, generation 1, number 3. Case is ignored, the character at position
// 2 is not checked, and anything after the ninth is ignored.
MonsterModelIDMasterInfo BattleTestParamLoader::DecodeModelName(std::string_view name) {
    // Nine characters are the least that fill all the positions; this also keeps the substr calls
    // below within the name.
    if (name.size() < 9)
        return MonsterModelIDMasterInfo(eMonsterModelCategory::Wolf, eMonsterModelGeneration::Adult, 0);
    // Index 0 stays in place when a label matches no entry.
    int cat = 0, gen = 0;
    const std::string c = Lower(name.substr(0, 2));
    const std::string g = Lower(name.substr(3, 2));
    for (size_t i = 0; i < LabelCategory.size(); ++i)
        if (c == LabelCategory[i]) cat = static_cast<int>(i);
    for (size_t i = 0; i < LabelGeneration.size(); ++i)
        if (g == LabelGeneration[i]) gen = static_cast<int>(i);
    const int number = BattleUtil::ParseInt(name.substr(5, 4), 0);
    return MonsterModelIDMasterInfo(static_cast<eMonsterModelCategory>(cat),
                                    static_cast<eMonsterModelGeneration>(gen), number);
}

// Returns false for blank lines and lines starting with '#', with both outputs already emptied.
// Otherwise the first non-empty piece between commas is the key and the second the value; further
// pieces are ignored. "MonsterLevel, 30, note" gives "MonsterLevel" and "30", and a key alone
// gives an empty value.
bool BattleTestParamLoader::DecodeLine(std::string& key, std::string& value, std::string_view src_line) {
    key.clear();
    value.clear();
    const std::string_view line = Trim(src_line);
    if (line.empty() || line.front() == '#') return false;
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // The loop also runs with start equal to the length, which ends the scan after a trailing
    // comma without adding a piece.
    while (start <= line.size()) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) comma = line.size();
        // Empty pieces are dropped, so "FeedHP,,5" still has 5 as its value.
        if (comma > start) pieces.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    if (pieces.empty()) return false;
    key = std::string(Trim(pieces[0]));
    if (pieces.size() > 1) value = std::string(Trim(pieces[1]));
    return true;
}

// Splits at the first underscore: "ActiveSkillID_3" gives "ActiveSkillID" and "3". Without an
// underscore the outputs are left untouched.
bool BattleTestParamLoader::DecodeKey(std::string& key_a, std::string& key_b, std::string_view src_key) {
    const size_t p = src_key.find('_');
    if (p == std::string_view::npos) return false;
    key_a = std::string(src_key.substr(0, p));
    key_b = std::string(src_key.substr(p + 1));
    return true;
}

// "PartyID,3", "MonsterID,120", "ActiveSkillID_2,45" on three lines give party 3 with monster 120,
// whose second active skill is 45. Lines with no open monster write to a scratch record that is
// not part of the result.
std::vector<BattlePartyInfo> BattleTestParamLoader::decodePartyData(std::string_view src_text) {
    std::vector<BattlePartyInfo> result;
    BattlePartyInfo looseParty;
    BattlePartyMonsterInfo looseMonster;
    BattlePartyInfo* party = &looseParty;
    BattlePartyMonsterInfo* monster = &looseMonster;
    // Monsters are kept by index: adding a party or a monster may move the records.
    int partyIdx = -1, monsterIdx = -1;
    // Looks the record up afresh for each line, since a pointer kept from an earlier line could
    // dangle once a vector has grown.
    auto current = [&]() -> BattlePartyMonsterInfo* {
        if (partyIdx < 0 || monsterIdx < 0) return monster;
        return &result[static_cast<size_t>(partyIdx)].m_MonsterList[static_cast<size_t>(monsterIdx)];
    };
    size_t pos = 0;
    while (pos <= src_text.size()) {
        size_t end = src_text.find('\n', pos);
        if (end == std::string_view::npos) end = src_text.size();
        const std::string_view line = src_text.substr(pos, end - pos);
        pos = end + 1;
        std::string key, value;
        if (!DecodeLine(key, value, line)) continue;
        if (key == "PartyID") {
            const int id = BattleUtil::ParseInt(value, -1);
            if (id < 0) continue;
            BattlePartyInfo p;
            p.m_PartyID = id;
            result.push_back(p);
            partyIdx = static_cast<int>(result.size()) - 1;
            // A new party has no monster yet; without this reset the index of the previous party's
            // monster would be applied to an empty list.
            monsterIdx = -1;
            party = &result.back();
            monster = &looseMonster;
            continue;
        }
        if (key == "MonsterID") {
            const int id = BattleUtil::ParseInt(value, -1);
            if (id < 0) continue;
            BattlePartyMonsterInfo m;
            m.m_MonsterID = id;
            if (partyIdx >= 0) {
                result[static_cast<size_t>(partyIdx)].Add(m);
                // Taken from the list after the addition, so it is the last record there.
                monsterIdx = static_cast<int>(result[static_cast<size_t>(partyIdx)].m_MonsterList.size()) - 1;
            } else {
                looseParty.Add(m);
                looseMonster = m;
                monster = &looseMonster;
            }
            continue;
        }
        BattlePartyMonsterInfo* m = current();
        // A missing or malformed value counts as 0 for the keys below.
        const int v0 = BattleUtil::ParseInt(value, 0);
        if (key == "MonsterLevel")
            m->m_Level = v0;
        else if (key == "FeedHP")
            m->m_FeedEffectMaxHP = v0;
        else if (key == "FeedAP")
            m->m_FeedEffectMaxAP = v0;
        else if (key == "FeedAtk")
            m->m_FeedEffectAtk = v0;
        else if (key == "FeedDef")
            m->m_FeedEffectDef = v0;
        else if (key == "FeedSpd")
            m->m_FeedEffectSpd = v0;
        else if (key == "FeedWis")
            m->m_FeedEffectWis = v0;
        else if (key == "FeedGut")
            m->m_FeedEffectGut = v0;
        else if (key == "LimitOverCount")
            m->m_LimitOverCount = v0;
        else {
            std::string name, index;
            if (!DecodeKey(name, index, key)) continue;
            const int i = BattleUtil::ParseInt(index, -1);
            // Slots are numbered 1 to 6 in the text and 0 to 5 in the lists.
            if (i < 1 || i > 6) continue;
            const size_t slot = static_cast<size_t>(i - 1);
            if (name == "ActiveSkillID")
                m->m_ActiveSkillIDList[slot] = v0;
            else if (name == "ActiveSkillLevel")
                m->m_ActiveSkillLevelList[slot] = v0;
            else if (name == "PassiveSkillID")
                m->m_PassiveSkillIDList[slot] = v0;
            else if (name == "PassiveSkillLevel")
                m->m_PassiveSkillLevelList[slot] = v0;
        }
    }
    (void)party;
    return result;
}
