// The download server's files and the file version list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "server/ServerClient.h"

namespace {

namespace fs = std::filesystem;

// Builds a small devdata tree on disk and starts one devserver on it for the whole suite.
// Downloads go to paths under res/, while the file version list is an ordinary v1 request. One
// file lies outside the download folder and a link inside points to it, so that reads leaving the
// tree would show. Tests share the server and the tree, so each one starts with the faults
// cleared.
class DownloadServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_DevData = fs::temp_directory_path() / ("vandrel-dl-" + std::to_string(::getpid()));
        fs::remove_all(s_DevData);
        fs::create_directories(s_DevData / "download" / "android" / "Monster");
        fs::create_directories(s_DevData / "files");
        // The length is given because the bytes hold a zero, at which a plain literal would end: 6
        // bytes up to \xff and 7 for " bundle" make 13. The temporary stream closes at the end of
        // the statement, so the file is complete before the server starts.
        std::ofstream(s_DevData / "download" / "android" / "Monster" / "bd_ad0001.asb", std::ios::binary)
            << std::string("PK\x03\x04\0\xff bundle", 13);
        std::ofstream(s_DevData / "download" / "top.txt") << "at the top";
        std::ofstream(s_DevData / "secret.txt") << "outside the tree";
        // A link with a harmless path inside the tree, whose target is the file outside it.
        fs::create_symlink(s_DevData / "secret.txt", s_DevData / "download" / "link.txt");
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    }
    static void TearDownTestSuite() {
        // The server stops before the files it serves are removed.
        s_Server.reset();
        fs::remove_all(s_DevData);
    }
    void SetUp() override { s_Server->ClearFaults(); }

    // The default body is the one form the server answers; tests pass another to see it refused.
    static httplib::Result Download(const std::string& path, const std::string& body = "abc=def") {
        ServerClient client(*s_Server);
        return client.PostBody("res/" + path, body);
    }
    static nlohmann::json List(const ServerClient::Fields& fields = {{"pid", "2"}, {"Platform", "android"}}) {
        ServerClient client(*s_Server);
        return client.PostJson("v1/Game/Version/GetAsbVer.php", fields);
    }

    static inline fs::path s_DevData;
    static inline std::unique_ptr<DevServer> s_Server;
};

TEST_F(DownloadServerTest, ServesTheFilesOfTheDownloadTree) {
    auto bundle = Download("android/Monster/bd_ad0001.asb");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 200);
    EXPECT_EQ(bundle->body, std::string("PK\x03\x04\0\xff bundle", 13));
    EXPECT_EQ(Download("top.txt")->body, "at the top");
    EXPECT_EQ(Download("android/Monster/none.asb")->status, 404);
    EXPECT_EQ(Download("android/Monster")->status, 404);  // a folder is no file
    // Only the client's own form is answered.
    EXPECT_EQ(Download("top.txt", "")->status, 400);
    // The right field name with a wrong value is refused just like an empty body.
    EXPECT_EQ(Download("top.txt", "abc=xyz")->status, 400);
}

TEST_F(DownloadServerTest, NeverReadsOutsideTheTree) {
    // Covers plain and percent-encoded dots, slashes and backslashes, a zero byte and the link.
    // The last two would lead to real files of the tree, yet get 403 as well: odd spellings are
    // refused, not tidied up.
    for (const char* path :
         {"../secret.txt", "android/../../secret.txt", "%2e%2e/secret.txt",
          "android/%2E%2E/%2E%2E/secret.txt", "..%2fsecret.txt", "link.txt", "a%5c..%5csecret.txt",
          "top.txt%00.asb", "android//Monster/bd_ad0001.asb", "./top.txt"}) {
        SCOPED_TRACE(path);
        auto result = Download(path);
        ASSERT_TRUE(result);
        EXPECT_NE(result->body, "outside the tree");
        EXPECT_EQ(result->status, 403);
    }
}

TEST_F(DownloadServerTest, FaultsApplyToDownloadPaths) {
    // Download faults are keyed with the res/ prefix. Two counted faults use up the first two
    // requests and the third gets the file.
    s_Server->SetFaults({{"res/top.txt", {{"fault", "status=503"}, {"times", 2}}}});
    EXPECT_EQ(Download("top.txt")->status, 503);
    EXPECT_EQ(Download("top.txt")->status, 503);
    EXPECT_EQ(Download("top.txt")->body, "at the top");
}

TEST_F(DownloadServerTest, TheFileVersionListComesFromDevdataOrTheBuiltInList) {
    // Asked before this test writes a list file, so the answer is the built-in list.
    nlohmann::json builtIn = List();
    ASSERT_TRUE(builtIn.is_object());
    EXPECT_EQ(builtIn.value("bd_ad0001", 0), 1);
    EXPECT_FALSE(builtIn.contains("Error"));

    // Written while the server runs; the next request must already show it, and in place of the
    // built-in list, not merged with it.
    std::ofstream(s_DevData / "files" / "FileVersionList.json") << R"({"bd_ad0001":7,"wo_ch0003":2})";
    EXPECT_EQ(List(), nlohmann::json({{"bd_ad0001", 7}, {"wo_ch0003", 2}}));
    EXPECT_EQ(List({{"Platform", "android"}}), nlohmann::json({{"Error", 103}}));  // no pid
    // A list file cut off in the middle gives error 100 instead of falling back to the built-in
    // list.
    std::ofstream(s_DevData / "files" / "FileVersionList.json") << R"({"bd_ad0001":)";
    EXPECT_EQ(List(), nlohmann::json({{"Error", 100}}));
    fs::remove(s_DevData / "files" / "FileVersionList.json");
}

}  // namespace
