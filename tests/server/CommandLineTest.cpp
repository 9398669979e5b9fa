// The devserver as a program: its options, exit codes and port.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "server/ServerClient.h"

namespace {

// Runs the server program with the arguments and its output thrown away; the exit code, or -1.
int RunServer(const std::vector<std::string>& args) {
    // Built by appending: gcc 12 warns falsely on "literal" + temporary string at -O3.
    std::string command = "'";
    command += DevServer::Executable();
    command += "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " </dev/null >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(DevServerCommandLine, BadArgumentsExitWith2) {
    const std::vector<std::string> cases[] = {
        {"--port", "x"},
        {"--port", "70000"},
        {"--port", "-1"},
        {"--port"},
        {"--min-server-ver", "one"},
        {"--seed", "-3"},
        {"--seed", "many"},
        {"--fault", "Game/Login.php:explode"},
        {"--fault", "Game/Login.php"},
        {"--fault", ":drop"},
        {"--fault", "Game/Login.php:status=42"},
        {"--fault", "Game/Login.php:hang=1"},
        {"--fault", "Game/Login.php:delay"},
        {"--data", ""},
        {"--verbose"},
    };
    std::string data = (std::filesystem::temp_directory_path() / "vandrel-devserver-never-made").string();
    for (auto args : cases) {
        std::string shown = ::testing::PrintToString(args);
        args.insert(args.begin(), {"--data", data});
        EXPECT_EQ(RunServer(args), 2) << shown;
    }
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(DevServerCommandLine, APortInUseIsRefused) {
    DevServer first;
    ASSERT_TRUE(first.Start());
    DevServer second;
    EXPECT_FALSE(second.Start({"--port", std::to_string(first.Port())}));
    EXPECT_NE(second.Log().find("cannot bind 127.0.0.1:" + std::to_string(first.Port())), std::string::npos)
        << second.Log();
    // The first one still has the port to itself.
    ServerClient client(first);
    EXPECT_TRUE(client.Post("v1/Test/Echo.php", {{"Platform", "android"}}));
}
