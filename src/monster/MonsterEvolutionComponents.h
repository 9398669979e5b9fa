#pragma once

// Registers the views and screens of feeding and evolution for their templates; safe to repeat.
void RegisterMonsterEvolutionComponents();
