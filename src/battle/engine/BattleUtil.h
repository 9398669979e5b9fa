#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/engine/BattleRandom.h"
#include "data/BuffEnums.h"
#include "data/MonsterEnums.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

// Small helpers of the battle rules.
class BattleUtil {
public:
    // vv + 0.5 (- 0.5 below zero), truncated: halves away from zero.
    static int RoundToInt(float vv) { return static_cast<int>(vv < 0.0f ? vv - 0.5f : vv + 0.5f); }
    // Decimal with optional sign and surrounding blanks; error_int for anything else.
    static int ParseInt(std::string_view mes, int error_int);
    static float ParseFloat(std::string_view mes, float error_val);
    static int GetArrayIndexOf(const std::vector<std::string>& p_buf, std::string_view value, int error_idx);
    // 0 for an empty list, the only element without a draw, else a uniform draw.
    template <class T>
    static T GetRandomListItem(const std::vector<T>& tgt_list) {
        if (tgt_list.empty()) return T{};
        if (tgt_list.size() == 1) return tgt_list[0];
        return tgt_list[static_cast<size_t>(
            BattleRandom::GetRandomRange(0, static_cast<int>(tgt_list.size())))];
    }
    // The same pick from an array.
    template <class T>
    static T GetRandomArrayItem(std::span<const T> p_buf) {
        if (p_buf.empty()) return T{};
        if (p_buf.size() == 1) return p_buf[0];
        return p_buf[static_cast<size_t>(BattleRandom::GetRandomRange(0, static_cast<int>(p_buf.size())))];
    }
    static bool IsElementHaveAdvantage(eElement atk_element, eElement def_element);
    static eBuffCategory GetBuffCategory(eBuffType buffType);
    // The buff's name from the text table; for PerfectDodge, CounterAttack and Barrier followed by
    // a blank and the name of the range in param_b.
    static std::string GetBuffLetter(eBuffType buff_type);
    static std::string GetBuffLetter(eBuffType buff_type, int param_a, int param_b, int param_c);
    static void SinCosDeg(float& ss, float& cc, float ang_deg);
    static engine::Vector3 GetXZVec(float ang_y_deg);
    static void RotXZVec(engine::Vector3& vv, float rot_deg);
    static engine::Vector2 ConvViewportToUI(float vp_x, float vp_y, const engine::Rect& ui_rect);
    // Every "$" as a line break.
    static std::string ConvMessageNewLine(std::string_view orig_mes);
    static float ConvSmoothRate(float tt);
    // A bar's width: its right edge moves to its left edge plus ww, the top stays.
    static void SetBarWidth(engine::RectTransform* p_rect_tra, float ww);
};
