#pragma once

#include "server/Router.h"

// Game/CreateUser.php and Game/Login.php.
void RegisterAccountHandlers(Router& router);

// 8-4-4-4-12 hexadecimal digits with hyphens, as the client's GUIDs are written.
bool IsUuidText(const std::string& text);
