#pragma once

// Registers the arena screens' components with the template loader (once).
void RegisterArenaComponents();
