/*
 * Checks how the per-user folders are found and created, and which names are accepted as plain
 * file names. A folder's root comes from an override if one is set, then from its environment
 * variable, then from a place under the home folder, and the application's own folder is added
 * below it. Environment and overrides are state of the whole process, so each test changes them
 * through a scoped helper or has them cleared in TearDown. The file name check at the end needs no
 * such state and runs without the fixture.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Paths;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable, which is a different case from setting it to an empty
    // string. The old value is copied before the change, because the pointer from getenv may not
    // survive setenv.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Restores the difference as well: a variable that did not exist is removed again, one that
    // was empty becomes empty.
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name has to outlive this object. The callers pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

class PathsTest : public ::testing::Test {
protected:
    // The root is created here because one test puts a file straight into it. The folders below it
    // are left for the code under test to make.
    void SetUp() override {
        m_root =
            fs::temp_directory_path() / ("vandrel-paths-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    // Overrides would otherwise carry over into the next test and point into a folder that has
    // been deleted.
    void TearDown() override {
        Paths::ClearOverrides();
        fs::remove_all(m_root);
    }

    fs::path m_root;
};

struct FolderCase {
    Paths::eFolder folder;
    const char* variable;
    // Where the folder goes, relative to HOME, when the variable gives no usable path.
    const char* homeRelative;
};

const FolderCase c_folderCases[] = {
    {Paths::eFolder::Data, "XDG_DATA_HOME", ".local/share"},
    {Paths::eFolder::Cache, "XDG_CACHE_HOME", ".cache"},
    {Paths::eFolder::Config, "XDG_CONFIG_HOME", ".config"},
};

}  // namespace

TEST_F(PathsTest, FolderFollowsItsVariableAndIsCreated) {
    for (const FolderCase& c : c_folderCases) {
        SCOPED_TRACE(c.variable);
        // This folder does not exist yet, so Folder has to create two levels: the root named by
        // the variable and the application folder inside it.
        const fs::path root = m_root / c.variable;
        ScopedEnv env(c.variable, root.c_str());
        const fs::path folder = Paths::Folder(c.folder);
        EXPECT_EQ(folder, root / "vandrel");
        EXPECT_TRUE(fs::is_directory(folder));
    }
}

TEST_F(PathsTest, UnsetEmptyOrRelativeVariableFallsBackToHome) {
    // Points HOME into the test folder first, so the fallback does not create anything in the real
    // home.
    ScopedEnv home("HOME", m_root.c_str());
    // The cast gives all three entries the same type, without which the list's type could not be
    // deduced. As an example, XDG_CACHE_HOME set to "relative/dir" is ignored and the result is
    // .cache/vandrel under HOME.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        for (const FolderCase& c : c_folderCases) {
            SCOPED_TRACE(std::string(c.variable) + "=" + (value ? value : "(unset)"));
            ScopedEnv env(c.variable, value);
            const fs::path folder = Paths::Folder(c.folder);
            EXPECT_EQ(folder, m_root / c.homeRelative / "vandrel");
            EXPECT_TRUE(fs::is_directory(folder));
        }
    }
}

TEST_F(PathsTest, NamedAccessorsMatchTheirFolders) {
    EXPECT_EQ(Paths::UserDataFolder(), Paths::Folder(Paths::eFolder::Data));
    EXPECT_EQ(Paths::UserCacheFolder(), Paths::Folder(Paths::eFolder::Cache));
    EXPECT_EQ(Paths::UserConfigFolder(), Paths::Folder(Paths::eFolder::Config));
    // Guards against accessors that agree with Folder only because every kind leads to the same
    // place.
    EXPECT_NE(Paths::UserDataFolder(), Paths::UserCacheFolder());
}

TEST_F(PathsTest, OverrideReplacesOneRootUntilCleared) {
    const fs::path fromEnv = Paths::UserCacheFolder();
    const fs::path dataBefore = Paths::UserDataFolder();

    Paths::SetOverride(Paths::eFolder::Cache, m_root / "tool");
    EXPECT_EQ(Paths::UserCacheFolder(), m_root / "tool" / "vandrel");
    EXPECT_TRUE(fs::is_directory(m_root / "tool" / "vandrel"));
    // Overriding the cache must leave the data folder where it was.
    EXPECT_EQ(Paths::UserDataFolder(), dataBefore);

    // An empty path takes back the override of this one folder, and the environment decides again.
    Paths::SetOverride(Paths::eFolder::Cache, {});
    EXPECT_EQ(Paths::UserCacheFolder(), fromEnv);

    Paths::SetOverride(Paths::eFolder::Config, m_root / "cfg");
    Paths::ClearOverrides();
    EXPECT_NE(Paths::UserConfigFolder(), m_root / "cfg" / "vandrel");
}

TEST_F(PathsTest, FolderThatCannotBeCreatedIsStillReturned) {
    const fs::path blocker = m_root / "file";
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // The root is a regular file, so no folder can be made below it.
    Paths::SetOverride(Paths::eFolder::Data, blocker);
    int warnings = 0;
    auto previous = engine::Log::SetSink([&](engine::Log::eLevel level, std::string_view) {
        warnings += level == engine::Log::eLevel::Warning ? 1 : 0;
    });
    const fs::path folder = Paths::UserDataFolder();
    // Restored before the checks and before the counter goes out of scope, since the sink refers
    // to that local variable.
    engine::Log::SetSink(std::move(previous));
    // The caller still gets the path it would have had. The failure shows only in the single
    // warning.
    EXPECT_EQ(folder, blocker / "vandrel");
    EXPECT_FALSE(fs::exists(blocker / "vandrel"));
    EXPECT_EQ(warnings, 1);
}

TEST(PathsFileNameTest, OnlyNamesThatStayInTheirFolderAreSafe) {
    using namespace std::string_literals;
    struct Case {
        std::string name;
        bool safe;
    };
    // Only "." and ".." are special, so "a..b" and "..." pass. A backslash is refused although
    // POSIX allows it in names, and so is a NUL, at which a system call would cut the name:
    // "name\0/../x" would become "name".
    const Case cases[] = {
        {"icon_001.png", true},
        {"a..b", true},
        {"...", true},
        {".hidden", true},
        {"モンスター.asb", true},
        {"name with space", true},
        {"", false},
        {".", false},
        {"..", false},
        {"/", false},
        {"/etc/passwd", false},
        {"a/b", false},
        {"../up", false},
        {"dir/", false},
        {"\\", false},
        {"..\\up", false},
        {"a\\b", false},
        {"a\0b"s, false},
        {"\0"s, false},
        {"name\0/../x"s, false},
    };
    for (const Case& c : cases) {
        // The byte count is printed because an empty name or one with a NUL cannot be recognised
        // from its text.
        EXPECT_EQ(Paths::IsSafeFileName(c.name), c.safe)
            << '"' << c.name << "\" (" << c.name.size() << " bytes)";
    }
}
