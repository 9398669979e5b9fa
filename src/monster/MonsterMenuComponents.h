#pragma once

// Registers the components of the monster menu and of every screen it opens.
void RegisterMonsterMenuComponents();
