#pragma once

#include "server/Router.h"

#include <filesystem>
#include <string>

// Game/CreateUser.php and Game/Login.php.
void RegisterAccountHandlers(Router& router);

// The account requests under Game/User/ (registration, changes, reissue, take-over). Mails the
// server would send go as files into `outboxDir`, readable by the owner only; nothing of an
// address, password, answer or code is logged.
void RegisterUserAccountHandlers(Router& router, const std::filesystem::path& outboxDir);

// A salted PBKDF2-HMAC-SHA256 hash of `secret`, as lower-case hexadecimal.
std::string AccountSecretHash(const std::string& secret, const std::string& saltHex);
// A fresh random salt, as lower-case hexadecimal.
std::string NewAccountSalt();

// 8-4-4-4-12 hexadecimal digits with hyphens, as the client's GUIDs are written.
bool IsUuidText(const std::string& text);
