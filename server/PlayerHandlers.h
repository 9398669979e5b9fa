#pragma once

#include <nlohmann/json.hpp>

#include "server/Router.h"

// "Game/Player/...", "Test/DeletePlayerInfo.php" and "Game/Purchase/GetCoinRest.php": the
// player's own setup, the player load and its test reset, and the stone balance, on the sender's
// stored record. `newPlayer` is the record a reset starts from.
void RegisterPlayerHandlers(Router& router, nlohmann::json newPlayer);
