/*
 * Declares a result row that takes an integer bonus and returns its text by value.
 */
#pragma once

#include <string>

#include "battle/scene/ResultRowController.h"

class ResultSkillBoostExpBonusController : public ResultRowController {
    ENGINE_COMPONENT_NOCOPY(ResultSkillBoostExpBonusController)
public:
    void SetSkillBoostExpBonus(int bonus);
    std::string GetText() const;
};
