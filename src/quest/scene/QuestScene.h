#pragma once

// The Quest scene. Until the quest's own scene is built, it shows the quest's loading and then a
// message whose OK gives the quest up and leads back to Home, so a route into a quest never ends on an empty
// screen.
namespace QuestScene {

void Build();

}  // namespace QuestScene
