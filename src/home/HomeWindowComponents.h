#pragma once

// Registers the home windows' components with the template loader (once), so templates may
// carry them.
void RegisterHomeWindowComponents();
