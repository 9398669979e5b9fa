#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// The one shared random generator (xorshift128). Our own distributions, so a seed gives the same
// draws on every build. Tests seed it, or script the next draws.
class Random {
public:
    static void InitState(uint32_t seed);

    // [0, 1], both ends included.
    static float value();
    // [a, b], both ends included.
    static float Range(float a, float b);
    // [a, b): b itself is never drawn; a when b <= a.
    static int Range(int a, int b);

    // The next draws use these values in [0, 1] instead of the generator, in order. An int draw
    // maps v to a + floor(v * (b - a)), kept below b.
    static void SetScript(std::vector<float> values);
    static void ClearScript();
    static size_t ScriptRemaining() { return s_Script.size(); }

    static uint32_t NextUInt();

    // The generator's state, to replay the same draws later (tests, tools).
    using State = std::array<uint32_t, 4>;
    static State GetState() { return {s_State[0], s_State[1], s_State[2], s_State[3]}; }
    static void SetState(const State& state) {
        for (size_t i = 0; i < 4; ++i) s_State[i] = state[i];
    }

private:
    static bool TakeScripted(float& v);

    static inline uint32_t s_State[4] = {123456789u, 362436069u, 521288629u, 88675123u};
    static inline std::deque<float> s_Script;
};

}  // namespace engine
