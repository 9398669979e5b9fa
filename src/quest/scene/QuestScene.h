#pragma once

// The Quest scene: the map view's camera with the sea below it, the cameras above the map and over
// the whole screen, the three canvases, and the controller that runs the quest.
namespace QuestScene {

constexpr float kCameraDepthBottom = 0.0f;
constexpr float kCameraDepthTop = 10.0f;
constexpr float kCameraDepthFull = 40.0f;

void Build();

}  // namespace QuestScene
