#pragma once

// Registers the title, character making and avatar components with the template loader (once).
void RegisterTitleComponents();
