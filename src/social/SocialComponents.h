#pragma once

// Registers the event record screen's components with the template loader (once).
void RegisterSocialComponents();
