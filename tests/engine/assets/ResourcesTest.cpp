/*
 * Checks which resource paths are accepted, which file a path without an extension picks, and that
 * content comes back byte for byte. The fixture gives each test a temporary folder as the root;
 * tests write files there and read them with LoadText, which returns no value when nothing is
 * found. The root is shared by the whole process, so TearDown sets it back.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BuildSettings.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep parallel runs apart. Whatever an earlier run left
        // under the same name is deleted first.
        m_Root = fs::temp_directory_path() /
                 ("vandrel-resources-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        engine::Resources::SetRoot(m_Root);
    }
    void TearDown() override {
        engine::Resources::SetRoot({});
        // This overload reports a failed removal in ec instead of throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }

    void Write(const std::string& relative, const std::string& content) {
        const fs::path file = m_Root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    fs::path m_Root;
};

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoot) {
    // A file outside the root that each refused path could otherwise reach.
    Write("inner/secret.json", "inside");
    std::ofstream(m_Root.parent_path() / "vandrel-resources-outside.json") << "outside";

    // Passed on with an explicit length, because a string made from the plain pointer would end at
    // the NUL and become "inner/secret", a valid path that loads below.
    static constexpr char c_withNul[] = "inner/secret\0.json";
    const std::string refused[] = {
        "",
        "/etc/passwd",
        "..",
        "../vandrel-resources-outside",
        "inner/../../vandrel-resources-outside",
        "inner/..",
        "inner\\secret",
        std::string(c_withNul, sizeof c_withNul - 1),
    };
    for (const std::string& path : refused) {
        // A new capture for each path, so a message about an earlier one cannot satisfy the check.
        LogCapture log;
        EXPECT_FALSE(engine::Resources::IsSafePath(path)) << path;
        EXPECT_FALSE(engine::Resources::LoadText(path).has_value()) << path;
        EXPECT_TRUE(log.Contains("refused")) << path;
    }
    fs::remove(m_Root.parent_path() / "vandrel-resources-outside.json");

    // Dots inside a name do not climb.
    Write("a..b.json", "dots");
    Write("inner/..x.txt", "dots too");
    EXPECT_EQ(engine::Resources::LoadText("a..b"), "dots");
    EXPECT_EQ(engine::Resources::LoadText("inner/..x"), "dots too");
    EXPECT_EQ(engine::Resources::LoadText("inner/secret"), "inside");
}

TEST_F(ResourcesTest, ExtensionsAreTriedInOrder) {
    // From A to D each letter lacks one more of the preferred forms, which shows the order json,
    // txt, xml, bare name. E is asked for with its extension and found under the name as given.
    Write("A.json", "A json");
    Write("A.txt", "A txt");
    Write("A.xml", "A xml");
    Write("A", "A bare");
    Write("B.txt", "B txt");
    Write("B.xml", "B xml");
    Write("B", "B bare");
    Write("C.xml", "C xml");
    Write("C", "C bare");
    Write("D", "D bare");
    Write("E.json", "E json");
    fs::create_directories(m_Root / "F.json");  // a folder is not a resource
    Write("F.txt", "F txt");

    EXPECT_EQ(engine::Resources::LoadText("A"), "A json");
    EXPECT_EQ(engine::Resources::LoadText("B"), "B txt");
    EXPECT_EQ(engine::Resources::LoadText("C"), "C xml");
    EXPECT_EQ(engine::Resources::LoadText("D"), "D bare");
    EXPECT_EQ(engine::Resources::LoadText("E.json"), "E json");
    EXPECT_EQ(engine::Resources::LoadText("F"), "F txt");
}

TEST_F(ResourcesTest, ReadsTheWholeFileAsBytes) {
    // Reading this as a C string would stop at the NUL. The - 1 drops the literal's own
    // terminator.
    static constexpr char c_raw[] = "line 1\r\nnul \0 here\n\xE3\x81\x82";
    const std::string bytes(c_raw, sizeof c_raw - 1);
    Write("Data/Bytes.txt", bytes);
    Write("Data/Empty.json", "");
    std::string large(100000, 'x');
    large.back() = 'y';
    Write("Data/Large.json", large);

    EXPECT_EQ(engine::Resources::LoadText("Data/Bytes"), bytes);
    // An empty file is a value, not a missing resource.
    EXPECT_EQ(engine::Resources::LoadText("Data/Empty"), "");
    EXPECT_EQ(engine::Resources::LoadText("Data/Large"), large);
}

TEST_F(ResourcesTest, AMissingResourceIsNoneWithoutAnError) {
    fs::create_directories(m_Root / "Data");
    LogCapture log;
    EXPECT_FALSE(engine::Resources::LoadText("Nothing/Here").has_value());
    EXPECT_FALSE(engine::Resources::LoadText("Data").has_value());
    // Unlike a refused path, a missing file or a folder logs nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, WithoutASetRootTheSourceTreeContentServes) {
    engine::Resources::SetRoot({});
    // Reads the project's real content folder, so the source tree must be present when the test
    // runs.
    EXPECT_EQ(engine::Resources::Root(), fs::path(build_settings::kSourceDir) / "content");
    const auto table = engine::Resources::LoadText("Text/JP/AllText");
    ASSERT_TRUE(table.has_value());
    EXPECT_NE(table->find("\"textList\""), std::string::npos);
}

}  // namespace
