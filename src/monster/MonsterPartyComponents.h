#pragma once

// Registers the components of the party screens and the skill rearrangement for templates (once).
void RegisterMonsterPartyComponents();
