/*
 * Draws random numbers from a four-word shared state, with a queue of scripted values that takes
 * precedence in value and both Range forms. NextUInt bypasses that queue, and seeding does not
 * empty it.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Random::InitState(uint32_t seed) {
    s_State[0] = seed;
    for (int i = 1; i < 4; ++i) s_State[i] = s_State[i - 1] * 1812433253u + 1u;
    if ((s_State[0] | s_State[1] | s_State[2] | s_State[3]) == 0) s_State[0] = 1;  // all-zero never moves
}

uint32_t Random::NextUInt() {
    uint32_t t = s_State[0] ^ (s_State[0] << 11);
    s_State[0] = s_State[1];
    s_State[1] = s_State[2];
    s_State[2] = s_State[3];
    s_State[3] = s_State[3] ^ (s_State[3] >> 19) ^ t ^ (t >> 8);
    return s_State[3];
}

bool Random::TakeScripted(float& v) {
    if (s_Script.empty()) return false;
    v = std::clamp(s_Script.front(), 0.0f, 1.0f);
    s_Script.pop_front();
    return true;
}

float Random::value() {
    float v;
    if (TakeScripted(v)) return v;
    // 23 bits over 2^23 - 1 steps, so 1.0 itself can be drawn.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

int Random::Range(int a, int b) {
    // An empty range uses up neither a scripted value nor a generator step.
    if (b <= a) return a;
    // Widened before subtracting, since b - a can exceed the range of int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    float v;
    if (TakeScripted(v)) {
        auto step = static_cast<uint64_t>(std::floor(static_cast<double>(v) * static_cast<double>(span)));
        // For Range(2, 5) the span is 3: 0.5 gives step 1 and returns 3, while 1.0 gives step 3,
        // cut to 2, and returns 4.
        return static_cast<int>(a + static_cast<int64_t>(std::min(step, span - 1)));
    }
    // Scales the 32-bit draw by the span and keeps the high half, so the offset stays below the
    // span: 0x80000000 with span 3 gives 1.
    return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

void Random::SetScript(std::vector<float> values) {
    s_Script.assign(values.begin(), values.end());
}

void Random::ClearScript() {
    s_Script.clear();
}

}  // namespace engine
