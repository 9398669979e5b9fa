#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "frame/Util.h"

// Random and rounding helpers shared by the game rules. Every draw comes from the one shared
// generator, so the order of draws across features changes their results.
class CommonLogic {
public:
    // Both ends included.
    static int RandomRange(int inclusiveMin, int inclusiveMax) {
        return engine::Random::Range(inclusiveMin, inclusiveMax + 1);
    }
    // 0 to 1, both ends possible.
    static float RandomFloat() { return engine::Random::value(); }

    // Halves away from zero.
    static int RoundToInt(float v) { return Util::RoundToInt(v); }

    // ceil(|v|) with the sign of v: values move away from zero.
    static int CeilAbsToInt(float v);

    // Removes and returns a random element; the list must not be empty (an empty list gives a
    // default element and draws nothing).
    template <class T>
    static T RandomPop(std::vector<T>& list) {
        if (list.empty()) return T{};
        int index = RandomRange(0, static_cast<int>(list.size()) - 1);
        T item = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
        return item;
    }
};
