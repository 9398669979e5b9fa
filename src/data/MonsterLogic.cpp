/*
 * Answers questions about monsters and their skills from master data and turns the answers into
 * values, skill objects or display texts. Nothing is stored here: the lookups pass through to the
 * MonsterDataManager singleton, and the rules and texts build on those lookups. Passive skills are
 * assembled from a player's monster by taking the ids and levels of its slots, then the skill row,
 * its effect rows and the growth rows for each effect. The growth texts join effect rows to growth
 * rows in the same way, but produce numbers for a format string. Texts for enum values go through
 * TextManager twice, first for a pattern and then for the key it yields.
 */
#include "data/MonsterLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/ConstData.h"
#include "frame/TextManager.h"

namespace {

MonsterDataManager* Data() {
    return MonsterDataManager::Instance();
}

// The text of the key that the pattern text of formatKey gives for the value.
std::string TwoStepText(const char* formatKey, int value) {
    // The number of the enum value becomes part of the key, so renumbering an enum changes which
    // text is found.
    return TextManager::GetText(engine::Format(TextManager::GetText(formatKey), value));
}

// Shared by the growth text and its line count, so a skill without a growth parameter or without a
// format is turned away by both.
bool GrowsWithText(const ActiveSkillMasterInfo& skillMast) {
    return skillMast.growthParam != 0 && !skillMast.growthValueTextFormat.empty();
}

// Picks the effect parameter that a growth row refers to by number. An index outside 0 to 2 gives
// 0, which makes the product in CreatePassiveSkillGrowthValueText zero and drops that value.
int SelectedParam(const PassiveSkillEffectMasterInfo& effect, int index) {
    switch (index) {
        case 0:
            return effect.effectParam_0;
        case 1:
            return effect.effectParam_1;
        case 2:
            return effect.effectParam_2;
        default:
            return 0;
    }
}

}  // namespace

// --- Lookups ---

MasterRef<MonsterMasterInfo> MonsterLogic::GetMonsterMasterInfo(int monsterID) {
    return Data()->GetMonsterMasterInfo(monsterID);
}

MasterList<MonsterMasterInfo> MonsterLogic::GetMonsterMasterInfoList() {
    return Data()->GetMonsterMasterInfoList();
}

MasterRef<MonsterRarityMasterInfo> MonsterLogic::GetMonsterRarityMasterInfo(eMonsterRarity rarity,
                                                                            int subRarity) {
    return Data()->GetMonsterRarityMasterInfo(rarity, subRarity);
}

MasterList<MonsterRarityMasterInfo> MonsterLogic::GetMonsterRarityMasterInfoList() {
    return Data()->GetMonsterRarityMasterInfoList();
}

MasterRef<ActiveSkillMasterInfo> MonsterLogic::GetActiveSkillMasterInfo(int activeSkillID) {
    return Data()->GetActiveSkillMasterInfo(activeSkillID);
}

MasterList<ActiveSkillMasterInfo> MonsterLogic::GetActiveSkillMasterInfoList() {
    return Data()->GetActiveSkillMasterInfoList();
}

MasterList<ActiveSkillEffectMasterInfo> MonsterLogic::GetActiveSkillEffectMasterInfoList() {
    return Data()->GetActiveSkillEffectMasterInfoList();
}

std::vector<MasterRef<ActiveSkillEffectMasterInfo>> MonsterLogic::GetActiveSkillEffectMasterInfoList(
    int activeSkillID) {
    return Data()->GetActiveSkillEffectMasterInfoList(activeSkillID);
}

MasterRef<PassiveSkillMasterInfo> MonsterLogic::GetPassiveSkillMasterInfo(int passiveSkillID) {
    return Data()->GetPassiveSkillMasterInfo(passiveSkillID);
}

MasterList<PassiveSkillMasterInfo> MonsterLogic::GetPassiveSkillMasterInfoList() {
    return Data()->GetPassiveSkillMasterInfoList();
}

std::vector<MasterRef<PassiveSkillEffectMasterInfo>> MonsterLogic::GetPassiveSkillEffectMasterInfoList(
    int passiveSkillID) {
    return Data()->GetPassiveSkillEffectMasterInfoList(passiveSkillID);
}

// effectType is a plain int here and is looked up together with the situation type. Callers pass
// the situation of the skill that owns the effect.
std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> MonsterLogic::GetPassiveSkillGrowthMasterInfoList(
    ePassiveSkillSituationType situationType, int effectType) {
    return Data()->GetPassiveSkillGrowthMasterInfoList(situationType, effectType);
}

MasterRef<MonsterBuffMasterInfo> MonsterLogic::GetMonsterBuffMasterInfo(eBuffType buffType) {
    return Data()->GetMonsterBuffMasterInfo(buffType);
}

MasterList<MonsterBuffMasterInfo> MonsterLogic::GetMonsterBuffMasterInfoList() {
    return Data()->GetMonsterBuffMasterInfoList();
}

MasterRef<MonsterFeedPreferenceMasterInfo> MonsterLogic::GetMonsterFeedPreferenceMasterInfo(
    eMonsterFeedPreference preference, eBuddyExpFeedQuality quality) {
    return Data()->GetMonsterFeedPreferenceMasterInfo(preference, quality);
}

MasterList<MonsterFeedPreferenceMasterInfo> MonsterLogic::GetMonsterFeedPreferenceMasterInfoList() {
    return Data()->GetMonsterFeedPreferenceMasterInfoList();
}

MasterRef<MonsterCategoryPreferenceMasterInfo> MonsterLogic::GetMonsterCategoryPreferenceMasterInfo(
    eMonsterCategory monsterCategory, eFeedCategory feedCategory) {
    return Data()->GetMonsterCategoryPreferenceMasterInfo(monsterCategory, feedCategory);
}

std::vector<MasterRef<MonsterCategoryPreferenceMasterInfo>>
MonsterLogic::GetMonsterCategoryPreferenceMasterInfoList(eMonsterCategory monsterCategory) {
    return Data()->GetMonsterCategoryPreferenceMasterInfoList(monsterCategory);
}

// --- Skill rules ---

eBuffCategory MonsterLogic::GetBuffCategory(eBuffType buffType) {
    MasterRef<MonsterBuffMasterInfo> buff = GetMonsterBuffMasterInfo(buffType);
    return buff ? buff->buffCategory : eBuffCategory::Any;
}

// The technique's number is the index into techniqueAptitudeIDList, whose entries are read as yes
// or no. A technique the list does not reach counts as unavailable.
bool MonsterLogic::IsActiveSkillAvailableToMonster(const ActiveSkillMasterInfo& activeSkillMast,
                                                   const MonsterMasterInfo& monsterMast) {
    int technique = static_cast<int>(activeSkillMast.techniqueType);
    const auto& aptitudes = monsterMast.techniqueAptitudeIDList;
    // The sign is tested before the cast, since a negative number would turn into a huge unsigned
    // one.
    return technique >= 0 && static_cast<std::size_t>(technique) < aptitudes.size() &&
           aptitudes[static_cast<std::size_t>(technique)];
}

int MonsterLogic::CalcActiveSkillAPCostReduceRate(eActiveSkillActionType actionType, eElement skillElement,
                                                  eElement monsterElement) {
    // Void needs its own test: a Void skill on a Void monster would otherwise match and earn the
    // reduction.
    if (skillElement == eElement::Void || skillElement != monsterElement) return 0;
    return actionType == eActiveSkillActionType::Attack ? 25 : 33;
}

int MonsterLogic::CalcActiveSkillAPCost(int baseAPCost, eActiveSkillActionType actionType,
                                        eElement skillElement, eElement monsterElement) {
    // Held in 64 bits so that the multiplication by baseAPCost below cannot overflow; the quotient
    // fits an int again, as at most 100 percent remains.
    std::int64_t rate = CalcActiveSkillAPCostReduceRate(actionType, skillElement, monsterElement);
    // The remaining share is truncated, so fractions favour the lower cost. With matching elements
    // a base of 30 costs 75 * 30 / 100 = 22 for an attack and 67 * 30 / 100 = 20 for another
    // action.
    return static_cast<int>((100 - rate) * baseAPCost / 100);
}

bool MonsterLogic::IsActiveSkillTargetGroup(eActiveSkillTarget targetType) {
    return targetType == eActiveSkillTarget::AllEnemy || targetType == eActiveSkillTarget::AllMember ||
           targetType == eActiveSkillTarget::AllMonster;
}

std::shared_ptr<PassiveSkillData> MonsterLogic::CreatePassiveSkillData(int skillID, int skillLevel) {
    MasterRef<PassiveSkillMasterInfo> skillMast = GetPassiveSkillMasterInfo(skillID);
    // Callers must expect null; CreateMonsterPassiveSkillDataList relies on it to leave out slots
    // without a skill.
    if (!skillMast) return nullptr;
    std::vector<std::shared_ptr<PassiveSkillEffectData>> effects;
    // Each effect receives the growth rows for its own type under the skill's situation, and the
    // same level as the skill as a whole.
    for (const auto& effectMast : GetPassiveSkillEffectMasterInfoList(skillID)) {
        effects.push_back(std::make_shared<PassiveSkillEffectData>(
            effectMast, GetPassiveSkillGrowthMasterInfoList(skillMast->situationType, effectMast->effectType),
            skillLevel));
    }
    return std::make_shared<PassiveSkillData>(skillMast, std::move(effects), skillLevel);
}

std::vector<std::shared_ptr<PassiveSkillData>> MonsterLogic::CreateMonsterPassiveSkillDataList(
    const PlayerMonsterInfo& monsterInfo) {
    std::vector<std::shared_ptr<PassiveSkillData>> skills;
    const auto& ids = monsterInfo.passiveSkillIDList;
    const auto& levels = monsterInfo.passiveSkillLevelList;
    // Bounded by the slot number as well as by the list, so surplus ids are ignored and a short
    // list is not overrun.
    for (std::size_t i = 0; i < static_cast<std::size_t>(ConstData::MonsterPassiveSkillNum) && i < ids.size();
         ++i) {
        // The two lists may differ in length: with three ids and two levels, the third skill is
        // built at level 0.
        int level = i < levels.size() ? levels[i] : 0;
        // Skipped slots close up, so an index into the result is not a slot number.
        if (std::shared_ptr<PassiveSkillData> skill = CreatePassiveSkillData(ids[i], level))
            skills.push_back(std::move(skill));
    }
    return skills;
}

// Packs the three parts into decimal digits: category 3, generation 1 and model 42 become 310042.
void MonsterLogic::CalcMonsterModelSerialNumber(eMonsterModelCategory modelCategory,
                                                eMonsterModelGeneration generation, int modelNumber,
                                                int& serialNumber) {
    // Only modelNumber is clamped, which keeps it from spilling into the generation digit: 12000
    // is packed as 9999.
    serialNumber = static_cast<int>(modelCategory) * 100000 + static_cast<int>(generation) * 10000 +
                   std::clamp(modelNumber, 0, 9999);
}

// Takes the digits apart again, so 310042 gives category 3, generation 1 and model 42. Values
// outside the packed range are folded onto existing enum values and therefore do not pack back to
// the same serial.
void MonsterLogic::CalcMonsterModelID(int serialNumber, eMonsterModelCategory& modelCategory,
                                      eMonsterModelGeneration& generation, int& modelNumber) {
    // A negative serial is read as 0, which avoids negative remainders below.
    int serial = std::max(serialNumber, 0);
    modelNumber = serial % 10000;
    // The digit has ten possible values, and those above 1 are all taken as Child rather than cast
    // to the enum.
    generation = (serial / 10000) % 10 > 1 ? eMonsterModelGeneration::Child
                                           : static_cast<eMonsterModelGeneration>((serial / 10000) % 10);
    // Everything from 900000 up ends in DemiHuman_Giant. A serial of 1234567 thus gives that
    // category, Child for the digit 3, and model 4567.
    modelCategory = serial < 900000 ? static_cast<eMonsterModelCategory>(serial / 100000)
                                    : eMonsterModelCategory::DemiHuman_Giant;
}

// --- Texts ---

std::string MonsterLogic::GetMonsterCategoryText(eMonsterCategory monsterCategory) {
    return TwoStepText(AllText::CommonMonsterCategoryFormat, static_cast<int>(monsterCategory));
}

std::string MonsterLogic::GetMonsterRarityText(eMonsterRarity rarity) {
    return TwoStepText(AllText::CommonRarityFormat, static_cast<int>(rarity));
}

std::string MonsterLogic::GetMonsterTechniqueCategoryText(eMonsterTechniqueCategory techniqueCategory) {
    return TwoStepText(AllText::ActiveSkillTechniqueCategoryFormat, static_cast<int>(techniqueCategory));
}

std::string MonsterLogic::GetMonsterFeedPreferenceText(eMonsterFeedPreference preference) {
    return TwoStepText(AllText::MonsterFeedPreferenceFormat, static_cast<int>(preference));
}

std::string MonsterLogic::GetActiveSkillTargetText(eActiveSkillTarget targetType,
                                                   bool ignoreSingleSelectable) {
    if (ignoreSingleSelectable &&
        (targetType == eActiveSkillTarget::Enemy || targetType == eActiveSkillTarget::Member))
        return std::string();
    return TwoStepText(AllText::ActiveSkillEffectTargetFormat, static_cast<int>(targetType));
}

std::string MonsterLogic::GetMonsterMove(int movepower) {
    // The lowest band is the default, so negative values land there too. The tests run from the
    // top down, and each band ends just below the next: 75 to 89 is high.
    const char* key = AllText::HomeMonsterDescriptionMoveUltraLow;
    if (movepower >= 90) {
        key = AllText::HomeMonsterDescriptionMoveUltraHigh;
    } else if (movepower >= 75) {
        key = AllText::HomeMonsterDescriptionMoveHigh;
    } else if (movepower >= 60) {
        key = AllText::HomeMonsterDescriptionMoveUsually;
    } else if (movepower >= 45) {
        key = AllText::HomeMonsterDescriptionMoveLow;
    }
    return engine::Format(TextManager::GetText(key));
}

std::string MonsterLogic::CreateActiveSkillGrowthValueText(const ActiveSkillMasterInfo& skillMast,
                                                           int addLevel) {
    if (!GrowsWithText(skillMast)) return std::string();
    // Growth rows are fetched once by the skill's growth type and then matched to each effect by
    // effect type.
    const std::vector<MasterRef<ActiveSkillGrowthMasterInfo>> growthRows =
        Data()->GetActiveSkillGrowthMasterInfoList(skillMast.growthType);
    // Widened before multiplying, then made positive: 3 levels at a growthParam of -5 show 15. A
    // sign can only come from the format text.
    const std::int64_t value = std::llabs(static_cast<std::int64_t>(addLevel) * skillMast.growthParam);
    std::vector<engine::FormatArg> values;
    // Adds the same value once per matching pair of effect and growth row, so that each
    // placeholder finds one. Two effects with one and two matching rows give three copies.
    for (const auto& effect : GetActiveSkillEffectMasterInfoList(skillMast.activeSkillID)) {
        for (const auto& growth : growthRows)
            if (growth->effectType == effect->effectType) values.emplace_back(value);
    }
    // A skill that passes the first test can still have no matching growth row, and then there is
    // nothing to fill the format with.
    if (values.empty()) return std::string();
    return engine::FormatList(skillMast.growthValueTextFormat, values);
}

int MonsterLogic::ActiveSkillLine(const ActiveSkillMasterInfo& skillMast) {
    if (!GrowsWithText(skillMast)) return 0;
    const std::string& format = skillMast.growthValueTextFormat;
    // Counts line feeds in the raw format, so neither the text nor the growth rows are needed. A
    // format with one line feed has two lines.
    return static_cast<int>(std::count(format.begin(), format.end(), '\n')) + 1;
}

// No level enters here: the values come straight from the parameters of the effect rows.
std::string MonsterLogic::CreatePassiveSkillGrowthValueText(const PassiveSkillMasterInfo& skillMast) {
    std::string text;
    bool first = true;
    for (const auto& effect : GetPassiveSkillEffectMasterInfoList(skillMast.passiveSkillID)) {
        if (effect->growthParam == 0 || effect->growthValueTextFormat.empty()) continue;
        std::vector<engine::FormatArg> values;
        for (const auto& growth :
             GetPassiveSkillGrowthMasterInfoList(skillMast.situationType, effect->effectType)) {
            // Zero stands for no value. A row with any other calculation method leaves it at zero
            // and is dropped below.
            float x = 0.0f;
            if (growth->calcMethod == ePassiveSkillGrowthCalcMethod::Multiplication) {
                // The selected parameter is scaled by growthParam as a percentage: 5 on a
                // parameter of 120 gives 600 / 100 = 6. The product is formed in 64 bits before it
                // becomes a float.
                std::int64_t product = static_cast<std::int64_t>(effect->growthParam) *
                                       SelectedParam(*effect, growth->effectParam);
                x = static_cast<float>(product) / 100.0f;
            } else if (growth->calcMethod == ePassiveSkillGrowthCalcMethod::Addition) {
                x = static_cast<float>(effect->growthParam);
            }
            // Shown without a sign, as in the active skill text. Dropping zeros means the
            // remaining values move up to earlier positions in the list.
            if (x != 0.0f) values.emplace_back(std::fabs(x));
        }
        // No value to fill the line's placeholders with.
        if (values.empty()) continue;
        // The line feed goes in front of every line but the first one written. Because the flag
        // changes only after a line is added, skipped effects leave no blank lines.
        if (!first) text += '\n';
        text += engine::FormatList(effect->growthValueTextFormat, values);
        first = false;
    }
    return text;
}
