#pragma once

// Registers the views and screens of feeding and evolution for their templates; safe to repeat.
// Their owner calls it before making one of them from its template.
void RegisterMonsterEvolutionComponents();
