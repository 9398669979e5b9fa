// Test programs run with their own data and cache folders, so no test touches the user's files
// and every run starts from empty stores.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/ServiceTable.h"
#include "frame/ServiceRegistry.h"
#include "rules/RulesServices.h"
#include "support/TextAudit.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("vandrel-test-" + std::to_string(::getpid()));
    fs::create_directories(root);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The tests run the screens: their services are listed beside the rules' own.
    ServiceRegistry::StartRun({&RegisterRulesServices, &RegisterScreenServices});
    ::testing::InitGoogleTest(&argc, argv);
    TextAudit audit;
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(root, ec);
    return rc;
}
