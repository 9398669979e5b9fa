/*
 * Declares a result row for a gold reward; Create in the base class supplies its view before the
 * setters have an effect.
 */
#pragma once

#include <string>

#include "battle/scene/ResultRowController.h"

class ResultGoldController : public ResultRowController {
    ENGINE_COMPONENT_NOCOPY(ResultGoldController)
public:
    void SetRewardIconVisible(bool visible);
    void SetRewardName(const std::string& name);
    void SetRewardGold(int gold);
};
