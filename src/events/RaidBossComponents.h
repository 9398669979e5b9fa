#pragma once

// The raid boss screens' components, for their templates.
void RegisterRaidBossComponents();
