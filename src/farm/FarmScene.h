#pragma once

// Builds the farm scene: its layout and the scene controller.
class FarmScene {
public:
    static constexpr const char* c_layout = "Templates/Farm/FarmScene";
    static void Build();
};
