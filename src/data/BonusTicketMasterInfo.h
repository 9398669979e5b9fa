#pragma once

#include "data/ItemEnums.h"
#include "engine/data/Fields.h"

// A bonus ticket (category BonusTicket): raises one rate for a while once used.
struct BonusTicketMasterInfo {
    int itemID = 0;
    eBonusTicketEffectType effectType = eBonusTicketEffectType::RankExp;
    // The factor while the ticket lasts.
    float bonusRate = 0.0f;
    int durationHour = 0;

    FIELDS(itemID, effectType, bonusRate, durationHour)
};
