#pragma once

// Makes the services that live for the whole run exist, once: the UI root (canvas, UI camera,
// shared message window), the UI factory, the loading overlays, music and sound effects, and the
// UI event system. It also starts the scene's back-key stack. Every scene set-up calls it first;
// later calls only start the new scene's back-key stack.
void InstallCommonServices();
