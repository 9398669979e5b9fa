#pragma once

// Registers the template-named components of the summon screens; idempotent.
void RegisterSummonComponents();
