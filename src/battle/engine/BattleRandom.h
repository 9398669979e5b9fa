#pragma once

#include "engine/core/Random.h"

// Every draw of the battle, from the one shared generator; the order of draws is part of the rules.
class BattleRandom {
public:
    // Both ends included.
    static float GetRandomRange(float min, float max) { return engine::Random::Range(min, max); }
    // min to max - 1.
    static int GetRandomRange(int min, int max) { return engine::Random::Range(min, max); }
    static int GetRandomPercent() { return engine::Random::Range(0, 100); }
    static bool CheckRandomPercent(int pp) { return GetRandomPercent() < pp; }
    static bool CheckRandomItemRate(float pp) { return engine::Random::value() < pp; }
};
