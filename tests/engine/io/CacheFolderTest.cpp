/*
 * Exercises CacheFolder against a real directory: whole-file reads and writes, listing, deletion,
 * refused names, failed writes and permissions. Tests compare what the class reports with what is
 * on disk, since a write must leave no temporary file behind, whether it worked or not. The
 * directory is named after the process and the test, and is removed before and after.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "engine/io/CacheFolder.h"
#include "engine/io/Paths.h"
#include "support/FileModes.h"

namespace {

namespace fs = std::filesystem;
using engine::Bytes;
using engine::CacheFolder;

class CacheFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root =
            fs::temp_directory_path() / ("cachefolder-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed run with the same process id may have left. The folder itself is
        // not made here, so the first write has to do it.
        fs::remove_all(m_Root);
    }
    void TearDown() override { fs::remove_all(m_Root); }

    // Lists folders and dot files as well as plain files, so a left-over temporary file shows up
    // here even though List() hides it. Sorted, because the order of a directory iterator is
    // unspecified.
    std::vector<std::string> FilesOnDisk() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(m_Root)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_Root;
};

TEST_F(CacheFolderTest, WritesAndReadsWholeFilesAsBytesAndText) {
    CacheFolder cache(m_Root);  // the folder is made by the first write
    const Bytes binary = {0x00, 0xFF, 0x0A, 0x0D, 0x00, 0x7F};
    ASSERT_TRUE(cache.WriteBytes("bin_3.asb", binary));
    ASSERT_TRUE(cache.WriteText("AsbVer_3", "{\"bd_ad0001\":3}"));
    ASSERT_TRUE(cache.WriteText("empty", ""));

    engine::Result<Bytes> readBytes = cache.ReadBytes("bin_3.asb");
    ASSERT_TRUE(readBytes);
    EXPECT_EQ(*readBytes, binary);
    engine::Result<std::string> text = cache.ReadText("AsbVer_3");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{\"bd_ad0001\":3}");
    text = cache.ReadText("empty");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "");
    EXPECT_TRUE(cache.Exists("empty"));

    // A write replaces the whole file, also with a shorter one.
    ASSERT_TRUE(cache.WriteText("AsbVer_3", "{}"));
    text = cache.ReadText("AsbVer_3");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{}");

    EXPECT_FALSE(cache.Exists("missing"));
    text = cache.ReadText("missing");
    EXPECT_FALSE(text);
    EXPECT_NE(text.Error(), "");
    EXPECT_EQ(FilesOnDisk(), (std::vector<std::string>{"AsbVer_3", "bin_3.asb", "empty"}));
}

// Names are ordered as text, so AsbVer_10 comes before AsbVer_2. The ? stands for one character,
// which leaves out AsbVer_10 and AsbVer_dir. The five names for * are those written through the
// cache; the folder and the dot file are not counted.
TEST_F(CacheFolderTest, ListsByPatternAndPrefixInNameOrder) {
    CacheFolder cache(m_Root);
    for (const char* name : {"MastItem_4", "AsbVer_2", "AsbVer_10", "bd_ad0001_3.asb", "bd_ad0001_4.asb"})
        ASSERT_TRUE(cache.WriteText(name, "x"));
    fs::create_directories(m_Root / "AsbVer_dir");  // folders are not files
    std::ofstream(m_Root / ".tmp-1-2") << "left by a crash";

    EXPECT_EQ(cache.ListByPrefix("AsbVer"), (std::vector<std::string>{"AsbVer_10", "AsbVer_2"}));
    EXPECT_EQ(cache.List("bd_ad0001_*.asb"),
              (std::vector<std::string>{"bd_ad0001_3.asb", "bd_ad0001_4.asb"}));
    EXPECT_EQ(cache.List("AsbVer_?"), (std::vector<std::string>{"AsbVer_2"}));
    EXPECT_EQ(cache.List("*").size(), 5u);
    EXPECT_TRUE(cache.ListByPrefix(".tmp").empty());
    EXPECT_TRUE(CacheFolder(m_Root / "none").List("*").empty());
}

// Deleting a name that is not there succeeds, and so does DeleteAll() on a folder that does not
// exist; deleting a folder by name fails. DeleteAll() also removes the .tmp file that listing
// hides.
TEST_F(CacheFolderTest, DeleteAndDeleteAllRemoveFilesOnly) {
    CacheFolder cache(m_Root);
    ASSERT_TRUE(cache.WriteText("a", "1"));
    ASSERT_TRUE(cache.WriteText("b", "2"));
    fs::create_directories(m_Root / "sub");
    std::ofstream(m_Root / "sub" / "kept") << "inside a folder";
    std::ofstream(m_Root / ".tmp-9-9") << "left by a crash";

    EXPECT_TRUE(cache.Delete("a"));
    EXPECT_FALSE(cache.Exists("a"));
    EXPECT_TRUE(cache.Delete("a"));  // nothing to delete
    EXPECT_FALSE(cache.Delete("sub"));

    EXPECT_TRUE(cache.DeleteAll());
    EXPECT_EQ(FilesOnDisk(), std::vector<std::string>{"sub"});
    EXPECT_TRUE(fs::exists(m_Root / "sub" / "kept"));
    EXPECT_TRUE(CacheFolder(m_Root / "none").DeleteAll());
}

// The cache root is a subfolder, so ../outside would reach a real file next to it. The last name
// has its length given, as the string would otherwise end at the zero byte.
TEST_F(CacheFolderTest, RefusesNamesThatLeaveTheFolder) {
    CacheFolder cache(m_Root / "inner");
    ASSERT_TRUE(cache.WriteText("ok", "x"));
    std::ofstream(m_Root / "outside") << "must survive";
    const std::vector<std::string> names = {"",       ".",           "..",   "../outside",          "a/b",
                                            "/etc/x", "..\\outside", "a\\b", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(cache.PathOf(name).empty());
        EXPECT_FALSE(cache.Exists(name));
        EXPECT_FALSE(cache.WriteText(name, "y"));
        EXPECT_FALSE(cache.WriteBytes(name, Bytes{1}));
        EXPECT_FALSE(cache.ReadText(name));
        EXPECT_FALSE(cache.ReadBytes(name));
        EXPECT_FALSE(cache.Delete(name));
    }
    EXPECT_TRUE(fs::exists(m_Root / "outside"));
    EXPECT_EQ(fs::directory_iterator(m_Root / "inner")->path().filename(), "ok");
}

TEST_F(CacheFolderTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    CacheFolder cache(m_Root);
    ASSERT_TRUE(cache.WriteText("list", "old"));

    // A file size limit makes the write fail part way, as a full disk would (root included).
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Just the soft limit is lowered, which lets the process raise it again. With 1000 bytes
    // allowed, the 5000-byte write breaks off part way; with SIGXFSZ ignored it gets an error
    // instead of ending the process.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::Result<> result = cache.WriteText("list", std::string(5000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // Checked after the limit is restored, so that the test's own output is not cut by it.
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error().find("list"), std::string::npos);
    engine::Result<std::string> text = cache.ReadText("list");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "old");
    EXPECT_EQ(FilesOnDisk(), std::vector<std::string>{"list"});

    // A target that is a folder cannot be replaced either; nothing is left behind.
    fs::create_directories(m_Root / "folder");
    EXPECT_FALSE(cache.WriteText("folder", "x"));
    EXPECT_EQ(FilesOnDisk(), (std::vector<std::string>{"folder", "list"}));
}

TEST_F(CacheFolderTest, TemporaryIsTheTempFolderUnderTheUserCache) {
    engine::Paths::SetOverride(engine::Paths::eFolder::Cache, m_Root);
    CacheFolder cache = CacheFolder::Temporary();
    // The path was settled when the object was made, so it stays under m_Root after the override
    // is gone.
    engine::Paths::ClearOverrides();
    EXPECT_EQ(cache.Root(), m_Root / "vandrel" / "temp");
    EXPECT_TRUE(fs::is_directory(cache.Root()));
}

TEST_F(CacheFolderTest, FilesAndFoldersAreTheOwnersAloneEvenUnderAnOpenUmask) {
    // Under an open umask, files made with default modes would be open to others, so the 0700 and
    // 0600 below must come from the cache itself.
    OpenUmask open;
    engine::Paths::SetOverride(engine::Paths::eFolder::Cache, m_Root / "cache");
    CacheFolder cache = CacheFolder::Temporary();
    engine::Paths::ClearOverrides();
    ASSERT_TRUE(cache.WriteText("master.bin", "data"));
    for (const fs::path& folder : {m_Root, m_Root / "cache", m_Root / "cache" / "vandrel", cache.Root()})
        EXPECT_EQ(PermissionBits(folder), 0700) << folder;
    EXPECT_EQ(PermissionBits(cache.PathOf("master.bin")), 0600);

    // A file an older build left open to others is closed by its next write.
    fs::permissions(cache.PathOf("master.bin"), fs::perms(0644));
    ASSERT_TRUE(cache.WriteText("master.bin", "new data"));
    EXPECT_EQ(PermissionBits(cache.PathOf("master.bin")), 0600);
    // Only folders made here are changed.
    CacheFolder inside(m_Root / "cache" / "vandrel" / "temp" / "sub");
    // Widens an existing parent before a write below it: the parent keeps 0755, and the new sub
    // folder gets 0700.
    fs::permissions(cache.Root(), fs::perms(0755));
    ASSERT_TRUE(inside.WriteText("f", "x"));
    EXPECT_EQ(PermissionBits(cache.Root()), 0755);
    EXPECT_EQ(PermissionBits(inside.Root()), 0700);
}

}  // namespace
