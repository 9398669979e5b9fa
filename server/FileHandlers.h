#pragma once

#include <filesystem>

#include "server/Router.h"

// "Game/Version/GetAsbVer.php": the file version list, the text of <filesDir>/FileVersionList.json
// (read on every request) or, without that file, a small built-in list.
void RegisterFileHandlers(Router& router, const std::filesystem::path& filesDir);
