#pragma once

#include "server/Router.h"

// "Game/Monster/..." : the nine monster requests, applied to the sender's record with the game's
// own rules; the server alone draws the composition result.
void RegisterMonsterHandlers(Router& router);
