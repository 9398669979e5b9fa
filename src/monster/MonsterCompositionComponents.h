#pragma once

// Makes the composition, status, description and multi-leave screens known to templates; the
// screen that creates one of them calls this first.
void RegisterMonsterCompositionComponents();
