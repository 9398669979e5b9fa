#pragma once

#include <filesystem>

#include "server/Router.h"

namespace httplib {
class Server;
}

// The developer tools' paths: "Game/Debug/GetDebugArenaBattleInfo.php" (the arena masters with
// the demo opponents of the first arena event) and the user searches "Test/TestSearchUserName.php"
// and "Test/TestSearchUserID.php".
void RegisterDebugHandlers(Router& router, const std::filesystem::path& devData);

// "/appli/vd/php/Test/Binary/TestBinaryData.php": answers the bytes of the form field "message"
// as posted, for the developer tests' binary messages; a text error page without it.
void RegisterBinaryEchoRoute(httplib::Server& http);
