#pragma once

// Registers the component types that event picture bundles name. Idempotent.
void RegisterQuestTalkComponents();
