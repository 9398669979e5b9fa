#pragma once

// The set-ups of the scenes of the way into the game, called by the scene table.
namespace TitleScenes {

// Boot: the common services, the run-long managers and the warning.
void BuildBoot();
// Title: the title controller.
void BuildTitle();
// CharaMake: the character making scene.
void BuildCharaMake();

}  // namespace TitleScenes
