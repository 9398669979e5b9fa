#pragma once

#include "engine/math/Color.h"

namespace engine {

// Scene-wide fog and ambient light, set by the scenes. Meshes fade into the fog with distance;
// their light is baked into their colours, so the ambient light is kept as data only.
class RenderSettings {
public:
    enum class eFogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

    static inline bool fog = false;
    static inline eFogMode fogMode = eFogMode::ExponentialSquared;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    static void Reset() {
        fog = false;
        fogMode = eFogMode::ExponentialSquared;
        fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        fogDensity = 0.01f;
        fogStartDistance = 0.0f;
        fogEndDistance = 300.0f;
        ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
    }
};

}  // namespace engine
