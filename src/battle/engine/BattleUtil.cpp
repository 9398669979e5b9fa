/*
 * Stateless helpers for battle code: strict number parsing, element and buff lookups, text for
 * buffs and messages, and small geometry on the ground plane and the UI. Failure is reported
 * through a fallback value chosen by the caller, not by an exception.
 */
#include "battle/engine/BattleUtil.h"

#include <cerrno>
#include <cstdlib>

#include "data/MonsterLogic.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"

#include <cmath>

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

int BattleUtil::ParseInt(std::string_view mes, int error_int) {
    std::string s(Trim(mes));
    if (s.empty()) return error_int;
    size_t i = 0;
    if (s[0] == '+' || s[0] == '-') i = 1;
    if (i >= s.size()) return error_int;
    // strtoll alone would stop at the first odd character and accept "3.5" as 3; this check makes
    // the whole text count.
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return error_int;
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    // "2147483648" fits a long long but not an int, so it gives error_int as well.
    if (errno != 0 || v < INT32_MIN || v > INT32_MAX) return error_int;
    return static_cast<int>(v);
}

// Accepts what strtof accepts, exponents included, provided nothing is left over: "1.5x" gives
// error_val.
float BattleUtil::ParseFloat(std::string_view mes, float error_val) {
    std::string s(Trim(mes));
    if (s.empty()) return error_val;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return error_val;
    return v;
}

int BattleUtil::GetArrayIndexOf(const std::vector<std::string>& p_buf, std::string_view value,
                                int error_idx) {
    for (size_t i = 0; i < p_buf.size(); ++i)
        if (p_buf[i] == value) return static_cast<int>(i);
    return error_idx;
}

// Fire beats Air, Air beats Earth, Earth beats Water and Water beats Fire, while Dark and Light
// beat each other. Equal elements give no advantage.
bool BattleUtil::IsElementHaveAdvantage(eElement a, eElement d) {
    switch (a) {
        case eElement::Fire:
            return d == eElement::Air;
        case eElement::Water:
            return d == eElement::Fire;
        case eElement::Air:
            return d == eElement::Earth;
        case eElement::Earth:
            return d == eElement::Water;
        case eElement::Dark:
            return d == eElement::Light;
        case eElement::Light:
            return d == eElement::Dark;
        default:
            return false;
    }
}

eBuffCategory BattleUtil::GetBuffCategory(eBuffType buffType) {
    return MonsterLogic::GetBuffCategory(buffType);
}

std::string BattleUtil::ConvMessageNewLine(std::string_view orig_mes) {
    std::string out(orig_mes);
    for (char& c : out)
        if (c == '$') c = '\n';
    return out;
}

// Eases in and out: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875. The input is not
// clamped, so callers keep it within 0 to 1.
float BattleUtil::ConvSmoothRate(float tt) {
    if (tt < 0.5f) return 2.0f * tt * tt;
    float d = tt - 1.0f;
    return 1.0f - 2.0f * d * d;
}

// Two lookups: the first fetches a pattern, which filled with the buff's number becomes the key of
// the second.
std::string BattleUtil::GetBuffLetter(eBuffType buff_type) {
    return TextManager::GetText(
        engine::Format(TextManager::GetText(AllText::BattleUIBuffNameFormat), static_cast<int>(buff_type)));
}

std::string BattleUtil::GetBuffLetter(eBuffType buff_type, int, int param_b, int) {
    std::string text = GetBuffLetter(buff_type);
    if (buff_type == eBuffType::PerfectDodge || buff_type == eBuffType::CounterAttack ||
        buff_type == eBuffType::Barrier) {
        text += " ";
        text += TextManager::GetText(
            engine::Format(TextManager::GetText(AllText::CommonSkillRangeFormat), param_b));
    }
    return text;
}

// The factor is pi / 180.
void BattleUtil::SinCosDeg(float& ss, float& cc, float ang_deg) {
    const float r = ang_deg * 0.017453292f;
    ss = std::sin(r);
    cc = std::cos(r);
}

// Angle 0 points along +z and 90 along +x.
engine::Vector3 BattleUtil::GetXZVec(float ang_y_deg) {
    float s, c;
    SinCosDeg(s, c, ang_y_deg);
    return {s, 0.0f, c};
}

// Turns the same way as GetXZVec: (0, 0, 1) by 90 degrees becomes (1, 0, 0). y is kept.
void BattleUtil::RotXZVec(engine::Vector3& vv, float rot_deg) {
    float s, c;
    SinCosDeg(s, c, rot_deg);
    // Both results are computed before either is stored, as each needs the old x and z.
    const float x = vv.x * c + vv.z * s;
    const float z = vv.z * c - vv.x * s;
    vv.x = x;
    vv.z = z;
}

// Puts the origin at the centre: viewport (1, 0.5) on an 800 by 600 rect gives (400, 0). The
// rect's own position plays no part.
engine::Vector2 BattleUtil::ConvViewportToUI(float vp_x, float vp_y, const engine::Rect& ui_rect) {
    return {(vp_x - 0.5f) * ui_rect.width, (vp_y - 0.5f) * ui_rect.height};
}
