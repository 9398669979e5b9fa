#pragma once

// Builds the Home scene: the layout with its bars, roots and fader, and the hub controller.
class HomeScene {
public:
    static constexpr const char* c_layout = "Templates/Home/HomeScene";
    static void Build();
};

// Registers the home components that templates name (once).
void RegisterHomeComponents();
