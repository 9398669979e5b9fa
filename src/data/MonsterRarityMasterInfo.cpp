/*
 * Fills a rarity record from a flat JSON object. Values are read into a scratch copy, which
 * replaces the record only if the reader is still in order after the last key.
 */
#include "data/MonsterRarityMasterInfo.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/FlatJsonReader.h"

bool MonsterRarityMasterInfo::InitWithJsonData(const nlohmann::json& jsonData) {
    FlatJsonReader in(jsonData);
    MonsterRarityMasterInfo r = *this;
    r.rarity = in.Enum<eMonsterRarity>("rarity");
    r.subRarity = in.Int("subRarity");
    r.activeSkillSlotNum = in.Int("activeSkillSlotNum");
    r.passiveSkillSlotNum = in.Int("passiveSkillSlotNum");
    r.expParam_0 = in.Float("expParam_0");
    r.expParam_1 = in.Float("expParam_1");
    r.expParam_2 = in.Float("expParam_2");
    r.costParam_0 = in.Float("costParam_0");
    r.costParam_1 = in.Float("costParam_1");
    r.costParam_2 = in.Float("costParam_2");
    r.composeExp = in.Int("composeExp");
    // This reader takes the price factor as a whole number.
    r.composePriceParam = static_cast<float>(in.Int("composePriceParam"));
    r.sellPrice = in.Int("sellPrice");
    r.sellRing = in.Int("sellRing");
    // Gives the loop four entries to index and discards any earlier contents. CostDown is just a
    // filler, since each entry is overwritten by its own key.
    r.limitOverIncentiveTypeList.assign(4, eMonsterLimitOverIncentiveType::CostDown);
    for (int i = 0; i < 4; ++i)
        r.limitOverIncentiveTypeList[i] =
            in.Enum<eMonsterLimitOverIncentiveType>("limitOverIncentiveType_" + std::to_string(i));
    r.limitOverEvolutionBonusType = in.Enum<eObjectType>("limitOverEvolutionBonusType");
    r.limitOverEvolutionBonusNum = in.Int("limitOverEvolutionBonusNum");

    // Must follow the last read, because it is the only place where a missing or mistyped key is
    // noticed.
    if (!in.Ok()) return false;
    *this = std::move(r);
    return true;
}
