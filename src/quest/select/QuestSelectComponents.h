#pragma once

// Registers the quest selection screens' components with the template loader (once).
void RegisterQuestSelectComponents();
